/*
 * Reads the command line into the engine's run options, fills in a data folder if none was given,
 * and runs the game in a window until it ends. An exception thrown on the way becomes one line on
 * stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/RealTime.h"

namespace {

constexpr const char* kTitle = "Mimsy's Playhouse";
constexpr const char* kDataFolderName = "mimsys-playhouse";

}  // namespace

int main(int argc, char** argv) try {
    engine::RunOptions options;
    std::string size = "1280x720";

    CLI::App arguments("Mimsy's Playhouse: houses to furnish and play in, and an arcade of little games.", "mimsy");
    arguments.set_version_flag("--version", std::string(kTitle) + " " + std::string(engine::Device::AppVersion()));
    arguments
        .add_option("--data", options.dataFolder, "Where the save lives (default: ~/.local/share/mimsys-playhouse)")
        ->type_name("DIR");
    arguments.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    arguments.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    // CLI11 answers `--help` and `--version` by throwing a `CLI::Success`, which is printed and
    // ends the program with code 0. A mistyped option is another kind of CLI11 error and falls
    // through to the handler around `main`.
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return arguments.exit(answered);
    }

    options.windowSize = engine::ParseWindowSize(size);
    if (options.dataFolder.empty()) options.dataFolder = engine::DefaultDataFolder(kDataFolderName);
    engine::RunInWindow(kTitle, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "mimsy: " << error.what() << '\n';
    return EXIT_FAILURE;
}
