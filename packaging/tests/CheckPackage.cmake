# cmake -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -DCPACK=cpack -P CheckPackage.cmake
# Builds the .deb and checks that it names every package the game needs at run time and
# holds the files a desktop looks for.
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
foreach(path ./usr/bin/outwit ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}; it holds:\n${contents}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT_DIR}")
