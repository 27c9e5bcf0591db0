#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <fstream>
#include <optional>
#include <thread>

#include "BusyNeighbour.h"
#include "HouseSteps.h"
#include "Measurements.h"

namespace {

/// The load average of the last minute, from the kernel, with how many cores share it.
std::string MachineLoad() {
    float load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return fmt::format("load average {:.1f} on {} cores", load, std::thread::hardware_concurrency());
}

}  // namespace

/// Fails when a target is missed. bench/run gives it a screen.
int main(int argc, char** argv) try {
    using namespace bench;
    std::filesystem::path screen;
    const std::vector<std::pair<std::string, std::function<void(Report&)>>> measurements{
        {"window", MeasureWindow},
        // After the window, whose peak memory it compares with the peer's; its own programs are others than this.
        {"launch", [&screen](Report& report) { MeasureLaunch(report, screen); }},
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
    bool isBusy = false;
    arguments.add_flag("--busy", isBusy, "Measures with a busy program beside the game (bench/busy)");
    CLI11_PARSE(arguments, argc, argv);

    Report report;
    report.Say(fmt::format("At the start: {}", MachineLoad()));
    std::optional<BusyNeighbour> neighbour;
    if (isBusy) {
        neighbour.emplace();
        report.Say(
            fmt::format("Beside a busy program ({}); the figures so taken end in busy", neighbour->Description()));
        report.MarkFollowing("busy");
    }
    for (const auto& [name, measure] : measurements) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        // One measurement that cannot finish must not hide the figures of the others.
        try {
            measure(report);
        } catch (const std::exception& error) {
            report.NotMeasured(fmt::format("The rest of {}", name), error.what());
        }
    }
    report.Say(fmt::format("At the end: {}", MachineLoad()));
    return report.IsAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "mimsy-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
