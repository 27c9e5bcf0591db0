#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/assets/AssetLibrary.h"

/// Reads every baked document through the game's own classes, and lists the mistakes.
int main() try {
    const engine::Application application({.headless = true});
    const std::vector<std::string> mistakes = engine::Use<engine::AssetLibrary>().Validate();
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
