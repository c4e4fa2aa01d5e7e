find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(braxo_options INTERFACE)
target_include_directories(braxo_options INTERFACE src tools tests ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(braxo_options INTERFACE GLM_FORCE_CTOR_INIT _FILE_OFFSET_BITS=64)
target_compile_options(braxo_options INTERFACE
    -Wall -Wextra -Werror -Wdouble-promotion -Woverloaded-virtual -Wsuggest-override -Wno-missing-field-initializers -Wno-range-loop-construct
    # One seed must give one game on every processor.
    -ffp-contract=off
    # GCC 12 raises these falsely inside the standard library.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi -fpch-preprocess>)

set(BRAXO_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(braxo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(braxo_objects name)
    add_library(${name} OBJECT ${ARGN})
    target_link_libraries(${name} PRIVATE braxo_options)
    target_precompile_headers(${name} REUSE_FROM engine)
endfunction()

function(braxo_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE braxo_options engine game braxo_libraries)
    target_precompile_headers(${name} REUSE_FROM engine)
endfunction()

function(braxo_tool name)
    braxo_program(braxo-${name} ${ARGN})
    target_link_libraries(braxo-${name} PRIVATE driver)
endfunction()
