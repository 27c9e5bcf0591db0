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
gtest_discover_tests(mimsy-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
