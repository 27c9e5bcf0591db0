#include "Playthrough.h"

#include "app/scenes/SceneNames.h"
#include "engine/render/Stage.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kMostFramesToWait = 1200;

/// Ends each frame, whoever runs it.
struct Onlooker : Facility {
    void Run(Phase phase) override {
        if (phase != Phase::Flush) return;
        mostDrawCalls = std::max(mostDrawCalls, Use<Stage>().DrawCalls());
        if (!window) return;
        window->Present();
        window->PollEvents();
    }

    Window* window = nullptr;
    int mostDrawCalls = 0;
};

}  // namespace

Playthrough::Playthrough(Drawing drawing) {
    const RunOptions options{.dataFolder = _data.Path(), .clock = "2026-03-10T12:00", .locale = "en_US"};
    _player.emplace(options);
    if (drawing == Drawing::InWindow) _window.emplace("mimsy-bench", options.windowSize, false);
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
    for (const auto& [level, text] : Log::TakeRecorded()) {
        if (level >= Log::Level::Error) throw std::runtime_error(text);
    }
}

void Playthrough::StepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMostFramesToWait) throw std::runtime_error("The game is stuck in " + Scenes::Active()->Name());
        Step();
    }
}

void Playthrough::Open(const std::string& scene) {
    _player->Open(scene);
    Step();
    StepUntil([this] { return !_player->IsLoading(); });
}

void Playthrough::Play(const std::string& game) {
    _player->Play(game);
    Step();
    StepUntil([this] { return !_player->IsLoading(); });
}

void Playthrough::Tap(std::string_view pathEnd) {
    _player->Down(0, drive::Locate(*drive::FindByPath(pathEnd)).Center());
    Step();
    _player->Up(0);
    Step();
}

Samples Playthrough::Time(const std::function<void()>& action) {
    _player->TakeStats();
    action();
    return _player->TakeStats().frameMilliseconds;
}

int Playthrough::TakeMostDrawCalls() { return std::exchange(Use<Onlooker>().mostDrawCalls, 0); }

}  // namespace bench
