if(NOT MIMSY_SANITIZE)
    return()
endif()

# The fuzzer compiles the save format again, with the coverage counters that steer it.
mimsy_sources(save_format_sources src/engine/storage/graph)
add_executable(mimsy-fuzz-save tests/fuzz/SaveReaderFuzzer.cpp src/engine/platform/DateTime.cpp src/engine/text/Utf8.cpp ${save_format_sources})
target_link_libraries(mimsy-fuzz-save PRIVATE engine_public_libraries)
target_include_directories(mimsy-fuzz-save PRIVATE tests)
target_compile_options(mimsy-fuzz-save PRIVATE -fsanitize=fuzzer)
target_link_options(mimsy-fuzz-save PRIVATE -fsanitize=fuzzer)

# A short run with every check; start the program by hand for a long one.
add_test(NAME ObjectGraph.SurvivesFuzzing COMMAND mimsy-fuzz-save -runs=20000 -seed=1 -malloc_limit_mb=64)
