/*
 * Turns the command line into a Request, starts a player whose window is the size of one picture,
 * and saves the finished sheet as a PNG. Exceptions that reach the end of main are printed to the
 * error stream and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "sheet/ContactSheet.h"

int main(int argc, char** argv) try {
    sheet::Request request;
    std::filesystem::path out = "sheet.png";
    std::string cell = "220x260";

    CLI::App arguments("Draws a contact sheet of rigs' animations through the engine: a row for each animation.");
    arguments.add_option("rigs", request.rigs, "Paths such as cast/mimsy/rig; several stand side by side")->required();
    arguments.add_option("-o,--out", out, "The PNG file to write")->capture_default_str();
    arguments.add_option("-a,--animations", request.animations, "Only those whose names begin so")->delimiter(',');
    // At least 1, because the moments are found by dividing by this number.
    arguments.add_option("-f,--frames", request.frames, "Pictures of each")->check(CLI::Range(1, 60));
    arguments.add_option("--skin", request.skin, "The skin to wear")->capture_default_str();
    arguments.add_option("--over", request.over, "An animation to loop on the track beneath");
    arguments.add_option("--cell", cell, "The size of one picture, as WxH")->capture_default_str();
    // Returns from main by itself on --help or a bad option, so the player below starts only once
    // the arguments have been parsed.
    CLI11_PARSE(arguments, argc, argv);

    drive::Player player({.dataFolder = std::filesystem::temp_directory_path() / "mimsy-sheet",
                          .windowSize = engine::ParseWindowSize(cell)});
    sheet::DrawContactSheet(player, request).SavePng(out);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mimsy-sheet: " << error.what() << '\n';
    return 1;
}
