if(NOT MIMSY_SANITIZE)
    return()
endif()

# The code that reads what comes from outside carries the coverage counters that steer the fuzzers: the save format and
# the player's record, the preferences, and the list of our other apps. Each fuzzer is the whole game with its own entry.
mimsy_sources(save_format_sources src/engine/storage/graph)
mimsy_sources(save_record_sources src/app/save)
set(fuzzed_sources ${save_format_sources} ${save_record_sources} ${PROJECT_SOURCE_DIR}/src/engine/storage/Preferences.cpp
    ${PROJECT_SOURCE_DIR}/src/engine/storage/JsonValue.cpp ${PROJECT_SOURCE_DIR}/src/engine/net/Xml.cpp
    ${PROJECT_SOURCE_DIR}/src/app/promotion/GameApp.cpp ${PROJECT_SOURCE_DIR}/src/engine/text/Utf8.cpp)
set_source_files_properties(${fuzzed_sources} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link
                                                         SKIP_PRECOMPILE_HEADERS ON)

# A short run of each, with every check; start a program by hand for a long one. What a run finds goes to a folder of
# the build, emptied first. Inputs that once found a fault stay in tests/fuzz/found/NAME, and every run reads them.
# The preferences are written to the disk and flushed for each input, so they have fewer runs.
set(Save_options -runs=3000 -max_len=131072)
set(Preferences_options -runs=1000)
set(PromotionList_options -runs=20000)
foreach(fuzzer Save Preferences PromotionList)
    string(TOLOWER ${fuzzer} name)
    mimsy_program(mimsy-fuzz-${name} tests/fuzz/${fuzzer}Fuzzer.cpp)
    target_include_directories(mimsy-fuzz-${name} PRIVATE tests)
    target_compile_definitions(mimsy-fuzz-${name} PRIVATE MIMSY_PROJECT_DIR="${PROJECT_SOURCE_DIR}")
    target_compile_options(mimsy-fuzz-${name} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(mimsy-fuzz-${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzzed/${name})
    set(found ${PROJECT_SOURCE_DIR}/tests/fuzz/found/${name})
    if(NOT EXISTS ${found})
        set(found "")
    endif()
    add_test(NAME Fuzzing.${fuzzer}
             COMMAND sh -c "rm -rf '${corpus}' && mkdir -p '${corpus}' && exec \"$0\" \"$@\"" $<TARGET_FILE:mimsy-fuzz-${name}>
                     ${${fuzzer}_options} -seed=1 -malloc_limit_mb=256 ${corpus} ${found})
endforeach()
