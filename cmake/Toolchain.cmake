# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Floats behave the same on every machine: no fused multiply-add contraction.
add_compile_options(-ffp-contract=off)

# Warnings are errors for our own code; third-party headers come in as system headers.
set(VELK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Werror)
# The fuzz build uses clang, which warns where GCC, whom the warnings are set for, does not: warnings only there.
if(VELK_FUZZ)
  list(APPEND VELK_WARNINGS -Wno-error)
endif()

if(VELK_SANITIZE)
  string(REPLACE ";" "," VELK_SANITIZE_LIST "${VELK_SANITIZE}")
  add_compile_options(-fsanitize=${VELK_SANITIZE_LIST} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VELK_SANITIZE_LIST})
endif()

# velk_library(NAME FOLDER SOURCES... LINKS ...): one CMake library per folder, named after it.
function(velk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src/platform ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VELK_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()
