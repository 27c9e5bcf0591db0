#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "Report.h"
#include "ScratchFolder.h"
#include "drive/Player.h"
#include "engine/platform/Window.h"

namespace bench {

/// The game, played from its first launch as fast as it goes, with every frame timed.
class Playthrough {
public:
    /// In a window a frame's time includes rasterising and showing it.
    enum class Drawing { None, InWindow };

    /// Returns on the title screen.
    explicit Playthrough(Drawing drawing);

    drive::Player& Player() { return *_player; }

    /// Throws when the game logs an error, or when the condition does not come true.
    void Step(int frames = 1);
    void StepUntil(const std::function<bool()>& condition);
    /// Returns once the scene is uncovered.
    void Open(const std::string& scene);
    void Play(const std::string& game);
    void Tap(std::string_view pathEnd);

    /// Plays in real time, as the game's own program does, and gives the share of one core that the whole process used.
    float CoresAtRest(std::chrono::duration<double> length);

    /// The times of the frames that `action` runs.
    Samples Time(const std::function<void()>& action);
    /// Those after the first, which belongs to the launch.
    const Samples& FramesToTitle() const { return _framesToTitle; }
    /// Of any frame since the last call.
    int TakeMostDrawCalls();

private:
    ScratchFolder _data;
    /// Before the player, since the game's textures live in the window's context.
    std::optional<engine::Window> _window;
    std::optional<drive::Player> _player;
    Samples _framesToTitle;
};

}  // namespace bench
