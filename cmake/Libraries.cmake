find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal freetype2 stb yaml-cpp pugixml libcurl)
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 stb yaml-cpp pugixml)

# What the engine's headers pass on to the game.
add_library(engine_public_libraries INTERFACE)
target_link_libraries(engine_public_libraries INTERFACE fmt::fmt)
target_include_directories(engine_public_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(engine_public_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What stays behind them.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE spdlog::spdlog box2d::box2d Threads::Threads)
