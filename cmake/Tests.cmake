find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

mimsy_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
mimsy_program(mimsy-tests ${test_sources})
target_link_libraries(mimsy-tests PRIVATE tools baker GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
target_include_directories(mimsy-tests PRIVATE tests)
target_compile_definitions(mimsy-tests PRIVATE MIMSY_PROJECT_DIR="${PROJECT_SOURCE_DIR}")
target_precompile_headers(mimsy-tests PRIVATE <engine/Precompiled.h> <gmock/gmock.h> <gtest/gtest.h>)
# Optimising test bodies costs far more time than it saves.
target_compile_options(mimsy-tests PRIVATE -O0)
# A peer that we did not write: the platform's own object-graph formatter, which reads and writes the save file.
find_program(MIMSY_MCS mcs REQUIRED)
find_program(MIMSY_MONO mono REQUIRED)
set(save_peer ${CMAKE_CURRENT_BINARY_DIR}/peer/GameRecords.exe)
add_custom_command(OUTPUT ${save_peer}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/peer
    COMMAND ${MIMSY_MCS} -nologo -out:${save_peer} ${PROJECT_SOURCE_DIR}/tests/peer/SaveCheck.cs
    DEPENDS ${PROJECT_SOURCE_DIR}/tests/peer/SaveCheck.cs
    COMMENT "Compiling the other save reader")
add_custom_target(save-peer ALL DEPENDS ${save_peer})
add_dependencies(mimsy-tests save-peer)
target_compile_definitions(mimsy-tests PRIVATE MIMSY_SAVE_PEER="${MIMSY_MONO} ${save_peer}")

gtest_discover_tests(mimsy-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)

# The figures of every baked clip and of every place as it is played: loudness, peaks, rumble, clicks and the pace of
# speech. The meter is optimised even here, or measuring would take minutes.
set_source_files_properties(tools/listen/Meter.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
add_test(NAME SoundFigures
    COMMAND mimsy-listen --faults --data ${CMAKE_BINARY_DIR}/sound-figures --content-source ${PROJECT_SOURCE_DIR}/content)
set_tests_properties(SoundFigures PROPERTIES TIMEOUT 300)
