if(EXISTS ${PROJECT_SOURCE_DIR}/src/main.cpp)
    mimsy_program(mimsy src/main.cpp)
endif()

# The baker stands on the engine's data files alone, so that work on the game does not bake again.
mimsy_sources(baker_sources tools/bake)
mimsy_sources(data_sources src/engine/data)
list(FILTER baker_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baker OBJECT ${baker_sources})
target_link_libraries(baker PUBLIC engine_public_libraries PkgConfig::BAKER Threads::Threads)
target_include_directories(baker PUBLIC tools)
target_compile_options(baker PRIVATE -O2)
target_precompile_headers(baker PRIVATE <filesystem> <functional> <map> <string> <vector> <fmt/format.h>)
add_executable(mimsy-bake tools/bake/main.cpp ${data_sources}
    src/engine/render/Bitmap.cpp src/engine/render/PixelFile.cpp src/engine/render/Reduction.cpp)
target_link_libraries(mimsy-bake PRIVATE baker)
target_compile_options(mimsy-bake PRIVATE -O2)

# Every other folder of tools/ with a main.cpp is a program, mimsy-<folder>. The rest of their code is shared among
# them and with the tests.
mimsy_sources(tool_sources tools)
list(FILTER tool_sources EXCLUDE REGEX "/tools/bake/|/main\\.cpp$")
if(tool_sources)
    add_library(tools OBJECT ${tool_sources})
    target_link_libraries(tools PUBLIC engine engine_libraries)
    target_include_directories(tools PUBLIC tools)
    target_precompile_headers(tools PRIVATE <engine/Precompiled.h>)
else()
    add_library(tools INTERFACE)
endif()

file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
list(FILTER tool_mains EXCLUDE REGEX "/tools/bake/")
foreach(main ${tool_mains})
    cmake_path(GET main PARENT_PATH folder)
    cmake_path(GET folder FILENAME tool)
    mimsy_program(mimsy-${tool} ${main})
    target_link_libraries(mimsy-${tool} PRIVATE tools)
endforeach()
