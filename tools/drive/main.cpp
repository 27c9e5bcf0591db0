/*
 * Builds a player from the command line, then reads commands from standard input and writes the
 * answers to standard output, until the input ends or the application is asked to quit. The zone
 * is split off the clock before the player is built, because the player gets its own copy of the
 * options.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>

#include "drive/Commands.h"

namespace {

/// "2026-03-10T12:00 America/New_York": the run takes on that zone of the zone database, as though the system were in
/// it. Without one, the clock reads in the system's own zone.
void TakeZoneFrom(std::string& clock) {
    const auto space = clock.rfind(' ');
    if (space == std::string::npos) return;
    const std::string zone = clock.substr(space + 1);
    // A clock such as "2026-03-10 12:00" also has a space, but its tail "12:00" holds no letter,
    // so it is not taken for a zone and stays whole.
    if (std::ranges::none_of(zone, [](unsigned char c) { return std::isalpha(c); })) return;
    setenv("TZ", zone.c_str(), 1);
    // Makes the C library read the changed TZ.
    tzset();
    clock.resize(space);
}

}  // namespace

int main(int argc, char** argv) try {
    engine::RunOptions options{.seed = 1, .clock = "2026-03-10T12:00", .locale = "en_US"};
    std::string size = "1280x720";
    bool draw = false;

    CLI::App arguments("Plays the game without a window: one command a line in, one line of JSON out.");
    arguments.add_option("--data", options.dataFolder, "The persistent data folder")->required();
    arguments.add_option("--size", size, "The window's size, as WxH")->capture_default_str();
    arguments.add_option("--seed", options.seed, "The seed of the random numbers");
    arguments.add_option("--clock", options.clock, "Local time at the start, and its zone if not the system's")
        ->capture_default_str();
    arguments.add_option("--locale", options.locale, "The device's language")->capture_default_str();
    arguments.add_flag("--draw", draw, "Rasterise every frame");
    arguments.add_flag("--editor", options.editor, "Show colliders, zones and other debug drawing");
    CLI11_PARSE(arguments, argc, argv);
    options.windowSize = engine::ParseWindowSize(size);
    TakeZoneFrom(options.clock);

    drive::Player player(options, draw);
    player.App().Boot();
    for (std::string line; !engine::Application::IsQuitRequested() && std::getline(std::cin, line);) {
        // The flush matters: a program at the other end of a pipe may wait for this answer before
        // it sends its next command.
        std::cout << drive::Answer(player, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mimsy-drive: " << error.what() << '\n';
    return 1;
}
