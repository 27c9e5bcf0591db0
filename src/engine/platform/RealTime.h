#pragma once

#include <chrono>
#include <string>

#include "engine/core/RunOptions.h"

namespace engine {

class Application;
class Window;

/// Starts the application, boots it and plays it in a window, in real time, until it is closed.
/// Throws, with a line fit to show, when it cannot start.
void RunInWindow(const std::string& title, const RunOptions& options);

/// Plays an application that has booted in real time, until it is asked to quit or until `until`, whichever is first.
/// Between frames it sleeps, and a frame that leaves the picture as it was shows nothing. Once nobody has touched the
/// window for a few seconds, pictures in which things only slid a little wait (see `RestingPace`).
void RunFrames(Application& application, Window& window,
               std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());

}  // namespace engine
