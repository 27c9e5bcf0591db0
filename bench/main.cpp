#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "HouseSteps.h"
#include "Measurements.h"

/// Fails when a target is missed. bench/run gives it a screen.
int main(int argc, char** argv) try {
    using namespace bench;
    std::filesystem::path screen;
    const std::vector<std::pair<std::string, std::function<void(Report&)>>> measurements{
        {"launch", [&screen](Report& report) { MeasureLaunch(report, screen); }},
        {"window", MeasureWindow},
        {"rest", MeasureRest},
        {"layers", MeasureLayers},
        {"dragging", MeasureDragging},
        {"crowd", MeasureCrowd},
        {"scenes", MeasureScenes},
        {"save", MeasureSave},
    };

    std::vector<std::string> chosen;
    CLI::App arguments("Measures the game's speed against its targets.", "mimsy-bench");
    arguments.add_option("measurements", chosen, "Which to take (default: all)")->check(CLI::IsMember(measurements));
    arguments.add_option("--screen", screen, "The file in which Xvfb keeps its pixels")->type_name("FILE");
    arguments.add_option("--things", thingsToCarry, "How many things to carry in each measurement of dragging")
        ->check(CLI::PositiveNumber);
    arguments.add_option("--rest-on", restingPlaces, "Measures rest only on the screens whose names hold this")
        ->type_name("NAME");
    CLI11_PARSE(arguments, argc, argv);

    Report report;
    for (const auto& [name, measure] : measurements) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(report);
    }
    return report.IsAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "mimsy-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
