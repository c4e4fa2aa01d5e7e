# With BRAXO_FUZZ on, one program for each reader of outside data, to run under libFuzzer with tools/fuzz/run.sh.
# The whole game is then built for it: with clang, coverage and the address and undefined-behaviour checkers.
option(BRAXO_FUZZ "Build the coverage-guided fuzz targets (needs clang)" OFF)
if(NOT BRAXO_FUZZ)
    return()
endif()

add_library(fuzz_decoders OBJECT tools/fuzz/instrumented_decoders.cpp)
target_include_directories(fuzz_decoders SYSTEM PRIVATE ${PLATFORM_INCLUDE_DIRS})
target_compile_options(fuzz_decoders PRIVATE -w)
braxo_objects(fuzz_readers tests/support/readers.cpp)

set(BRAXO_FUZZ_READERS hero_record inventory settings cloud save_file mission endless tower_table templates atlas font
    encyclopedia notice_reply image model)
foreach(reader ${BRAXO_FUZZ_READERS})
    braxo_tool(fuzz-${reader} tools/fuzz/target.cpp)
    target_link_libraries(braxo-fuzz-${reader} PRIVATE fuzz_readers fuzz_decoders)
    target_compile_definitions(braxo-fuzz-${reader} PRIVATE BRAXO_FUZZ_READER="${reader}")
    target_link_options(braxo-fuzz-${reader} PRIVATE -fsanitize=fuzzer)
endforeach()
list(TRANSFORM BRAXO_FUZZ_READERS PREPEND braxo-fuzz- OUTPUT_VARIABLE programs)
add_custom_target(fuzz-targets)
add_dependencies(fuzz-targets content ${programs})
