# Common compile options for every target of the project.
add_library(outwit_options INTERFACE)
target_compile_options(outwit_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-unused-parameter)
# Every warning is an error under OUTWIT_WERROR, with no exceptions: GCC 12's false reports
# (a vector member value-initialised with {} inside a nested aggregate, "k" + std::string)
# are avoided in the code instead.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wshadow=local is GCC's alone (the web build and the fuzz targets compile with clang).
  target_compile_options(outwit_options INTERFACE -Wshadow=local)
endif()
if(OUTWIT_WERROR)
  target_compile_options(outwit_options INTERFACE -Werror)
endif()
# Debian's hardening: stack protector, checked libc calls where the optimiser can see sizes,
# format checks, and a read-only, immediately bound relocation table. Not beside the
# sanitizers, which bring their own checks, nor in the web build, whose linker is not GNU's.
if(NOT OUTWIT_SANITIZE AND NOT EMSCRIPTEN)
  target_compile_options(outwit_options INTERFACE -fstack-protector-strong -Wformat -Werror=format-security
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  target_link_options(outwit_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
if(OUTWIT_SANITIZE)
  string(REPLACE ";" "," _san "${OUTWIT_SANITIZE}")
  target_compile_options(outwit_options INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer)
  target_link_options(outwit_options INTERFACE -fsanitize=${_san})
endif()

# Adds a layer library made of every source file under the given folder.
function(outwit_layer name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC outwit_options)
endfunction()
