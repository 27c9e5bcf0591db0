#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <thread>

#include "Measurements.h"
#include "ScratchFolder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kLaunches = 7;
constexpr auto kPatience = 20s;

/// The game, from its launch until this object goes.
class RunningGame {
public:
    RunningGame() {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("mimsy");
        const char* arguments[] = {program.c_str(), "--data", _data.Path().c_str(), nullptr};
        if (posix_spawn(&_process, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("Cannot start " + program.string());
        }
    }
    ~RunningGame() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

private:
    ScratchFolder _data;
    pid_t _process = 0;
};

/// The file ends with the bottom right pixel, which is black while the screen is bare or the window still empty.
bool ShowsPicture(const fs::path& screen) {
    constexpr std::uint32_t kColorBits = 0xFFFFFF;
    std::uint32_t pixel = 0;
    std::ifstream file(screen, std::ios::binary);
    if (!file.seekg(-std::streamoff{sizeof pixel}, std::ios::end).read(reinterpret_cast<char*>(&pixel), sizeof pixel)) {
        throw std::runtime_error("Cannot read the screen. Use bench/run.");
    }
    return (pixel & kColorBits) != 0;
}

void AwaitScreen(const fs::path& screen, bool picture) {
    for (const auto start = Clock::now(); ShowsPicture(screen) != picture; std::this_thread::sleep_for(1ms)) {
        if (Clock::now() - start > kPatience) throw std::runtime_error("The screen did not change.");
    }
}

float TimeLaunch(const fs::path& screen) {
    AwaitScreen(screen, false);
    const auto start = Clock::now();
    const RunningGame game;
    AwaitScreen(screen, true);
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

}  // namespace

void MeasureLaunch(Report& report, const fs::path& screen) {
    Samples launches;
    for (int launch = 0; launch < kLaunches; ++launch) launches.push_back(TimeLaunch(screen));
    report.Check("From launch to the first picture, median", Median(launches), 400, "ms");
    report.Note("slowest launch", Longest(launches), "ms");
}

}  // namespace bench
