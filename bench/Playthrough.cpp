/*
 * Runs the game frame by frame through a simulated player and collects the time of each frame. The
 * constructor boots the game and plays on to the title; the other methods step it further, and
 * nearly all of them go through `Step`, which turns logged errors into exceptions. `Onlooker`
 * takes part in each frame's flush, where it counts draw calls and shows the window if there is
 * one.
 */
#include "Playthrough.h"

#include <valgrind/callgrind.h>

#include <ctime>

#include "app/scenes/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/platform/RealTime.h"
#include "engine/render/Stage.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kMostFramesToWait = 1200;

/// Ends each frame, whoever runs it.
struct Onlooker : Facility {
    void Run(Phase phase) override {
        if (phase != Phase::Flush) return;
        // Counted ahead of the window test, so that runs without a window have a figure too.
        mostDrawCalls = std::max(mostDrawCalls, Use<Stage>().DrawCalls());
        if (!window) return;
        window->Present();
        window->PollEvents();
    }

    Window* window = nullptr;
    int mostDrawCalls = 0;
};

/// Of every thread, the renderer's included.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Playthrough::Playthrough(Drawing drawing) {
    const RunOptions options{.dataFolder = _data.Path(), .seed = 1, .clock = "2026-03-10T12:00", .locale = "en_US"};
    _player.emplace(options);
    if (drawing == Drawing::InWindow) _window.emplace("mimsy-bench", options.windowSize, false);
    // Set before the game boots, so that its very first frames are shown as well.
    Use<Onlooker>().window = _window ? &*_window : nullptr;
    _player->App().Boot();
    Step();
    const auto isOnTitle = [this] {
        return Scenes::Active()->Name() == mimsy::scenes::kTitle && !_player->IsLoading();
    };
    _framesToTitle = Time([&] { StepUntil(isOnTitle); });
}

void Playthrough::Step(int frames) {
    _player->Step(frames);
    // The log is looked at after all the `frames` have run, so an error in the first of them stops
    // the run only then.
    for (const auto& [level, text] : Log::TakeRecorded()) {
        if (level >= Log::Level::Error) throw std::runtime_error(text);
    }
}

void Playthrough::StepUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame: if it already holds, no frame runs. It is tested
    // once more after frame 1200 before this gives up.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMostFramesToWait) throw std::runtime_error("The game is stuck in " + Scenes::Active()->Name());
        Step();
    }
}

void Playthrough::Open(const std::string& scene) {
    _player->Open(scene);
    // Without this frame, a load that has not begun yet would pass for one that is finished, as
    // the wait tests before it steps.
    Step();
    StepUntil([this] { return !_player->IsLoading(); });
}

void Playthrough::Play(const std::string& game) {
    _player->Play(game);
    Step();
    StepUntil([this] { return !_player->IsLoading(); });
}

void Playthrough::Tap(std::string_view pathEnd) {
    // The path must lead to an object, since the result is used unchecked. Press and release get a
    // frame each, so that the game sees both.
    _player->Down(0, drive::Locate(*drive::FindByPath(pathEnd)).Center());
    Step();
    _player->Up(0);
    Step();
}

float Playthrough::CoresAtRest(std::chrono::duration<double> length) {
    if (!_window) throw std::logic_error("Rest is measured in a window");
    // `RunFrames` is given the window itself, so `Onlooker` lets go of it meanwhile and does not
    // present it too.
    Use<Onlooker>().window = nullptr;
    const auto start = std::chrono::steady_clock::now();
    const double used = ProcessSeconds();
    RunFrames(_player->App(), *_window,
              start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(length));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Half a second of CPU over 10 seconds gives 0.05. Several busy threads can take it above 1.
    const float cores = static_cast<float>((ProcessSeconds() - used) / elapsed);
    Use<Onlooker>().window = &*_window;
    // Besides showing a frame, this throws if the game logged an error during the rest.
    Step();
    return cores;
}

Samples Playthrough::Time(const std::function<void()>& action) {
    // Throws away the frames recorded so far, so that the second call below returns only those of
    // `action`.
    _player->TakeStats();
    // Under `valgrind --tool=callgrind --instr-atstart=no`, only timed frames are counted, each action in a file of its
    // own that says how many frames it took. Elsewhere these cost nothing.
    CALLGRIND_START_INSTRUMENTATION;
    action();
    CALLGRIND_STOP_INSTRUMENTATION;
    Samples frames = _player->TakeStats().frameMilliseconds;
    CALLGRIND_DUMP_STATS_AT(Format("{} frames", frames.size()).c_str());
    return frames;
}

// Reading the peak also sets it back to 0, so each call covers the frames since the one before.
int Playthrough::TakeMostDrawCalls() { return std::exchange(Use<Onlooker>().mostDrawCalls, 0); }

}  // namespace bench
