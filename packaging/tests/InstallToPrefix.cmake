# cmake -DBUILD_DIR=... -DCHECK_DIR=... -DPREFIX=... -P InstallToPrefix.cmake
file(REMOVE_RECURSE "${CHECK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
