# cmake -DENTRY=<installed .desktop> -DVERSION=<x.y.z> -P CheckEntry.cmake
# The desktop entry's Exec is a full path that exists, and starts the game with a PATH that
# has no games folder (a desktop session's PATH often lacks /usr/games).
file(STRINGS "${ENTRY}" exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT IS_ABSOLUTE "${program}" OR NOT EXISTS "${program}")
  message(FATAL_ERROR "the entry's Exec is not an installed full path: '${exec}'")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env PATH=/usr/bin:/bin "${program}" --version
  OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "outwit ${VERSION}\n")
  message(FATAL_ERROR "'${program} --version' gave status ${status}: ${out}")
endif()
