# Built on request, by bench/run. It launches the game's own program too.
mimsy_sources(bench_sources bench)
list(FILTER bench_sources EXCLUDE REGEX "/bench/(bare|busy)/")
mimsy_program(mimsy-bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(mimsy-bench PRIVATE tools)
add_dependencies(mimsy-bench mimsy mimsy-bare mimsy-busy)

# The same layers as the title, drawn by a program that does nothing else, to compare with.
add_executable(mimsy-bare EXCLUDE_FROM_ALL bench/bare/main.cpp)
target_link_libraries(mimsy-bare PRIVATE PkgConfig::ENGINE)

# Keeps the cores busy beside the game, for `mimsy-bench --busy`.
add_executable(mimsy-busy EXCLUDE_FROM_ALL bench/busy/main.cpp)
target_link_libraries(mimsy-busy PRIVATE Threads::Threads)
