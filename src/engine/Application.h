#pragma once

#include <stdexcept>

#include "engine/core/RunOptions.h"

namespace engine {

/// Why the application could not start, as one line for the user.
struct StartError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// From text such as 1280x720. Throws StartError for anything else.
Vec2i ParseWindowSize(const std::string& text);

/// One run of the game, from an empty world to the last destroy hook. Whoever holds it decides when frames happen: the
/// window in real time, the driver as fast as it can. Only one exists at a time.
class Application {
public:
    /// Throws StartError when the content is missing or the data folder cannot be written. Without a data folder there
    /// is no log file, which suits tools that only read content.
    explicit Application(RunOptions options);
    /// Quits: every quit hook, then every destroy hook.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Asks for the scene with the label "boot", which the first frame then loads.
    void Boot();
    /// Advances the game by 1/60 s.
    void RunFrame();
    /// When the game is hidden, and when it comes back.
    void SetPaused(bool paused);

    /// For the game: asks whoever runs the frames to stop.
    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace engine
