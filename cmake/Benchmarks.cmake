# Built on request, and meant for the release preset: cmake --build --preset release --target mimsy-bench
find_package(benchmark REQUIRED)

mimsy_sources(bench_sources bench)
mimsy_program(mimsy-bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(mimsy-bench PRIVATE tools benchmark::benchmark_main)
