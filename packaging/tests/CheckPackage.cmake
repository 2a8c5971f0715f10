# cmake -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -DCPACK=cpack [-DMAN_PAGE=help2man] -P CheckPackage.cmake
# Builds the .deb and checks that it names every package the game needs at run time, holds
# the files a desktop and Debian look for, and (where lintian is installed) that lintian
# reports no error and no warning.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB debs "${OUT_DIR}/outwit_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one outwit_*.deb in ${OUT_DIR}, found: ${debs}")
endif()
execute_process(COMMAND dpkg-deb --field "${debs}" Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(needed libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libbox2d2
               fonts-dejavu-core fonts-noto-color-emoji)
  if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}; Depends: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(paths ./usr/games/outwit ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    ./usr/share/doc/outwit/copyright ./usr/share/doc/outwit/changelog.gz)
if(MAN_PAGE)
  list(APPEND paths ./usr/share/man/man6/outwit.6.gz)
endif()
foreach(path IN LISTS paths)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}; it holds:\n${contents}")
  endif()
endforeach()
find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND "${LINTIAN}" --tag-display-limit 0 "${debs}" OUTPUT_VARIABLE report ERROR_VARIABLE report
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian (status ${status}) reports errors or warnings:\n${report}")
  endif()
  message(STATUS "lintian:\n${report}")
else()
  message(STATUS "lintian is not installed: the package's Debian checks were skipped")
endif()
file(REMOVE_RECURSE "${OUT_DIR}")
