# The web build (emcmake; scripts/web.sh configures it): the same layers compiled to
# WebAssembly, the browser's own player files (src/player/web), and the site around it in
# <build>/site: our page, the script and WebAssembly, the fonts cut down to the game's
# characters with their licences, the manifest, the service worker and the icons.
set(OUTWIT_WEB_PYTHON "python3" CACHE STRING "A Python 3 with fontTools (Debian's python3-fonttools)")
set(OUTWIT_WEB_TEXT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Text font to cut down")
set(OUTWIT_WEB_EMOJI_FONT "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf" CACHE FILEPATH "Emoji font to cut down")
set(OUTWIT_WEB_LICENCES "" CACHE PATH "Folder of the libraries' licence texts to ship (scripts/web.sh fills it)")

# The libraries are static builds (scripts/web-deps.sh), exported under their -static names.
foreach(_lib IN ITEMS SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(TARGET ${_lib}::${_lib}-static AND NOT TARGET ${_lib}::${_lib})
    add_library(${_lib}::${_lib} INTERFACE IMPORTED)
    target_link_libraries(${_lib}::${_lib} INTERFACE ${_lib}::${_lib}-static)
  endif()
endforeach()

# FreeType's static package does not name the PNG and zlib libraries it uses for the colour
# emoji: every program links them itself.
find_library(OUTWIT_WEB_PNG_LIBRARY png16 REQUIRED)
find_library(OUTWIT_WEB_ZLIB_LIBRARY z REQUIRED)
link_libraries(${OUTWIT_WEB_PNG_LIBRARY} ${OUTWIT_WEB_ZLIB_LIBRARY})

# No threads in the browser: the service stand-ins' batches and the sound warm-up run on the
# main thread between frames (docs/web.md says why).
add_compile_definitions(OUTWIT_MAIN_THREAD_TASKS=1)
# <coroutine> from the Coroutines TS header of emscripten's libc++ (cmake/WebCompat).
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/WebCompat")
# clang 14 takes a routine that starts itself anew for endless recursion: it is not one.
target_compile_options(outwit_options INTERFACE -fcoroutines-ts -Wno-deprecated-experimental-coroutine
  -Wno-infinite-recursion)
# The game catches what the service stand-ins throw: exceptions must work.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Build tools run by node at build time see the real file system.
function(outwit_web_build_tool target)
  # (compiled at once: this emscripten would fetch() the WebAssembly, which node cannot do
  # for a file)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node
    -sWASM_ASYNC_COMPILATION=0)
endfunction()

function(outwit_web_site)
  set(site "${PROJECT_BINARY_DIR}/site")
  file(GLOB _web_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/player/web/*.cpp")
  add_executable(outwit-web ${_web_sources})
  target_link_libraries(outwit-web PRIVATE outwit_player)
  set_property(TARGET outwit-web APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/src/player/web/outwit-library.js")
  set_target_properties(outwit-web PROPERTIES OUTPUT_NAME outwit RUNTIME_OUTPUT_DIRECTORY "${site}")
  target_link_options(outwit-web PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0 -sINVOKE_RUN=0
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','ccall','UTF8ToString']"
    --js-library "${PROJECT_SOURCE_DIR}/src/player/web/outwit-library.js"
    "-sEXPORTED_FUNCTIONS=['_main','_outwit_web_visibility','_outwit_web_probe','_outwit_web_back','_outwit_web_safe_area','_outwit_web_storage']")

  # The page and its files, copied as they are.
  file(GLOB _web_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
  list(FILTER _web_files EXCLUDE REGEX "\\.in$")  # templates: cmake/WebVersion.cmake fills them
  set(_copied "")
  foreach(_f IN LISTS _web_files)
    get_filename_component(_name "${_f}" NAME)
    add_custom_command(OUTPUT "${site}/${_name}" COMMAND ${CMAKE_COMMAND} -E copy "${_f}" "${site}/${_name}"
      DEPENDS "${_f}" VERBATIM)
    list(APPEND _copied "${site}/${_name}")
  endforeach()

  # The two fonts, cut down to the characters the sources use, and their licences.
  file(GLOB_RECURSE _texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h"
    "${PROJECT_SOURCE_DIR}/src/*.txt" "${PROJECT_SOURCE_DIR}/src/*.in")
  set(_fonts "${site}/fonts/DejaVuSans.ttf" "${site}/fonts/NotoColorEmoji.ttf")
  add_custom_command(OUTPUT ${_fonts}
    COMMAND ${OUTWIT_WEB_PYTHON} "${PROJECT_SOURCE_DIR}/scripts/web-fonts.py" "${PROJECT_SOURCE_DIR}"
      "${OUTWIT_WEB_TEXT_FONT}" "${OUTWIT_WEB_EMOJI_FONT}" "${site}/fonts"
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright "${site}/fonts/LICENSE-DejaVu.txt"
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-noto-color-emoji/copyright
      "${site}/fonts/LICENSE-NotoColorEmoji.txt"
    DEPENDS "${PROJECT_SOURCE_DIR}/scripts/web-fonts.py" ${_texts}
    COMMENT "Cutting the fonts down to the game's characters" VERBATIM)

  # The icon the desktop build installs, in the sizes a web app manifest asks for; the
  # maskable one keeps its picture inside the middle 80 %.
  add_executable(outwit-web-icon "${PROJECT_SOURCE_DIR}/src/player/web/icon/main.cpp")
  target_link_libraries(outwit-web-icon PRIVATE outwit_player)
  outwit_web_build_tool(outwit-web-icon)
  set(_icons "${site}/icons/icon-192.png" "${site}/icons/icon-512.png" "${site}/icons/icon-maskable-512.png")
  add_custom_command(OUTPUT ${_icons} COMMAND outwit-web-icon "${site}/icons"
    DEPENDS outwit-web-icon COMMENT "Drawing the web app's icons" VERBATIM)

  set(_licences "")
  if(OUTWIT_WEB_LICENCES)
    add_custom_command(OUTPUT "${site}/licences/.copied"
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${OUTWIT_WEB_LICENCES}" "${site}/licences"
      COMMAND ${CMAKE_COMMAND} -E touch "${site}/licences/.copied" VERBATIM)
    set(_licences "${site}/licences/.copied")
  endif()

  # The build's version and id name the service worker's cache.
  add_custom_command(OUTPUT "${site}/version.json" "${site}/sw.js"
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DVERSION=${PROJECT_VERSION}
      -DSW_TEMPLATE=${PROJECT_SOURCE_DIR}/web/sw.js.in -P "${PROJECT_SOURCE_DIR}/cmake/WebVersion.cmake"
    DEPENDS outwit-web "${PROJECT_SOURCE_DIR}/cmake/WebVersion.cmake" "${PROJECT_SOURCE_DIR}/web/sw.js.in"
      ${_copied} ${_fonts} VERBATIM)
  add_custom_target(outwit-site ALL DEPENDS ${_copied} ${_fonts} ${_icons} ${_licences} "${site}/version.json"
    "${site}/sw.js")
endfunction()

# The browser tests: node's test runner drives headless Chromium over the DevTools protocol
# (tests/web/devtools.mjs) on the site this build makes.
find_program(OUTWIT_WEB_NODE NAMES node nodejs REQUIRED)
enable_testing()
file(GLOB _web_tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/web/*.test.mjs")
foreach(_t IN LISTS _web_tests)
  get_filename_component(_name "${_t}" NAME_WE)
  string(REPLACE ".test" "" _name "${_name}")
  add_test(NAME web.${_name} COMMAND ${OUTWIT_WEB_NODE} --test --test-reporter=spec "${_t}")
  set_tests_properties(web.${_name} PROPERTIES TIMEOUT 900
    ENVIRONMENT "OUTWIT_WEB_SITE=${PROJECT_BINARY_DIR}/site;OUTWIT_WEB_SHOTS=${PROJECT_BINARY_DIR}/screenshots")
endforeach()
