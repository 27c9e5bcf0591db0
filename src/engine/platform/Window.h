#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/TouchHold.h"

union SDL_Event;

namespace engine {

namespace gl {
class Context;
}

/// The game's window: it turns the system's events into input, and shows the stage's picture.
/// Open it after the application has started, and close it only after the application has ended.
class Window {
public:
    /// Throws, with a line fit to show, when there is no usable display.
    Window(const std::string& title, Vec2i size, bool fullscreen);
    ~Window();

    /// Handles all that has happened since the last call, and brings `Screen` up to date.
    void PollEvents();
    /// Blocks until there is something for `PollEvents`.
    void WaitForEvent();
    /// Shows the last frame.
    void Present();

    bool IsHidden() const { return _isHidden; }
    /// When someone last touched, moved the mouse or pressed a key; when the window opened, until then.
    std::chrono::steady_clock::time_point LastInput() const { return _lastInput; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void Measure();
    void ToggleFullscreen();

    std::unique_ptr<gl::Context> _context;
    TouchHold _touches;
    /// In the system's units, which on a dense display are larger than pixels.
    Vec2 _size;
    /// In screen points.
    float _tapTolerance = 0;
    bool _isHidden = false;
    std::chrono::steady_clock::time_point _lastInput = std::chrono::steady_clock::now();
};

}  // namespace engine
