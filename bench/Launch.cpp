#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "ChildProcess.h"
#include "Measurements.h"
#include "ScratchFolder.h"
#include "VirtualScreen.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kLaunches = 7;
/// Our first picture may take at most this share of the peer's time.
constexpr float kMostOfPeersTime = 0.4f;
/// The peer's first screen has played its opening by then. Some of it moves for ever, so it never rests.
constexpr auto kSettling = 3s;

/// A school suite of activities for children, named as the yardstick of a first launch. bench/run installs it.
constexpr const char* kPeer = "gcompris-qt";
constexpr const char* kPeerName = "GCompris";

/// How a program is started: each launch with empty folders for its settings and its data, as at its first launch
/// on a new machine, and caches (compiled shaders, fonts) kept from one launch to the next, as they would be.
class Launcher {
public:
    /// The game is told where its data folder is, besides; the peer writes much about itself, which would only hide
    /// the report.
    enum class Kind { Game, Peer };

    Launcher(Kind kind, fs::path program) : _kind(kind), _program(std::move(program)) {}

    /// Runs it until its first picture is on the screen, calls `shown` with it, and ends it. Gives the time to it.
    float TimeFirstPicture(const VirtualScreen& screen, const std::function<void(const ChildProcess&)>& shown) const {
        screen.Await(false);
        const ScratchFolder data;
        std::vector<std::string> arguments;
        if (_kind == Kind::Game) arguments = {"--data", data.Path()};
        const ChildProcess::Options options{
            .environment = {{"XDG_CONFIG_HOME", data.Path() + "/config"},
                            {"XDG_DATA_HOME", data.Path() + "/data"},
                            {"XDG_CACHE_HOME", _caches.Path()}},
            .isQuiet = _kind == Kind::Peer,
        };
        const auto start = Clock::now();
        const ChildProcess running(_program, arguments, options);
        screen.Await(true);
        const float milliseconds = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
        if (shown) shown(running);
        return milliseconds;
    }

private:
    Kind _kind;
    fs::path _program;
    ScratchFolder _caches;
};

/// Our first pictures, and those of the peer when it is installed, taken in turn so that both meet the same load.
struct Launches {
    Samples ours;
    Samples peers;
    Samples peersMemory;
};

Launches TakeLaunches(const VirtualScreen& screen, const std::optional<Launcher>& peer) {
    const Launcher ours(Launcher::Kind::Game, OurProgram("mimsy"));
    Launches launches;
    const auto settle = [&launches](const ChildProcess& running) {
        std::this_thread::sleep_for(kSettling);
        launches.peersMemory.push_back(running.PeakMegabytes());
    };
    // The first of each fills the caches and brings the program's files into memory, and is not counted.
    ours.TimeFirstPicture(screen, {});
    if (peer) peer->TimeFirstPicture(screen, {});
    for (int launch = 0; launch < kLaunches; ++launch) {
        launches.ours.push_back(ours.TimeFirstPicture(screen, {}));
        if (peer) launches.peers.push_back(peer->TimeFirstPicture(screen, settle));
    }
    return launches;
}

void ReportPeer(Report& report, const Launches& launches) {
    const std::string versus = fmt::format("against {}'s, in turn with it", kPeerName);
    if (launches.peers.empty()) {
        const std::string why = fmt::format("{} is not installed (bench/run installs it as root)", kPeer);
        report.NotMeasured("The first picture " + versus, why);
        report.NotMeasured("Peak memory in the fullest house " + versus, why);
        return;
    }
    report.Check("The first picture " + versus + ", medians", Median(launches.ours) / Median(launches.peers),
                 kMostOfPeersTime, "x");
    report.Note("ours", Median(launches.ours), "ms");
    report.Note(fmt::format("{}'s", kPeerName), Median(launches.peers), "ms");
    const float peersMemory = Median(launches.peersMemory);
    // Ours is the game's peak in the fullest house, which the window's measurement takes in this same process.
    if (const std::optional<float> oursMemory = report.Find("Peak memory in the fullest house (")) {
        report.Check(fmt::format("Peak memory in the fullest house, against {}'s first screen", kPeerName), *oursMemory,
                     peersMemory, "MB");
    } else {
        report.Say("  (take window in the same run to compare the memory of the fullest house)");
    }
    report.Note(fmt::format("{}'s, {} s after its first picture, median", kPeerName, kSettling.count()), peersMemory,
                "MB");
}

}  // namespace

void MeasureLaunch(Report& report, const fs::path& screenFile) {
    const VirtualScreen screen(screenFile);
    std::optional<Launcher> peer;
    if (fs::path program = FindProgram(kPeer, {"/usr/games"}); !program.empty())
        peer.emplace(Launcher::Kind::Peer, program);
    const Launches launches = TakeLaunches(screen, peer);
    report.Check("From launch to the first picture, median", Median(launches.ours), 400, "ms");
    report.Note("slowest launch", Longest(launches.ours), "ms");
    ReportPeer(report, launches);
}

}  // namespace bench
