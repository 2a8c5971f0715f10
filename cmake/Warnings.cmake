# Common compile options for every target of the project.
add_library(outwit_options INTERFACE)
target_compile_options(outwit_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-unused-parameter)
# GCC 12 reports "may be used uninitialized" inside std::vector for aggregates built with
# designated initializers, and "restrict" overlaps inside std::string, once optimised; those
# reports are false, so they stay warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wshadow=local is GCC's alone (the web build and the fuzz targets compile with clang).
  target_compile_options(outwit_options INTERFACE -Wshadow=local -Wno-error=maybe-uninitialized -Wno-error=restrict)
endif()
if(OUTWIT_WERROR)
  target_compile_options(outwit_options INTERFACE -Werror)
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
