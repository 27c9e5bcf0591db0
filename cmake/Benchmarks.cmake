# Built on request, by bench/run. It launches the game's own program too.
mimsy_sources(bench_sources bench)
mimsy_program(mimsy-bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(mimsy-bench PRIVATE tools)
add_dependencies(mimsy-bench mimsy)
