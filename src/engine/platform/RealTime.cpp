#include "engine/platform/RealTime.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Window.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A screen left alone this long shows slow motion at a lower pace; a touch ends that at once.
constexpr std::chrono::seconds kLeftAloneAfter{3};

void PauseWhileHidden(Application& application, Window& window) {
    application.SetPaused(true);
    while (window.IsHidden() && !Application::IsQuitRequested()) {
        window.WaitForEvent();
        window.PollEvents();
    }
    application.SetPaused(false);
}

}  // namespace

void RunFrames(Application& application, Window& window, Clock::time_point until) {
    FrameClock clock;
    Clock::time_point last = Clock::now();
    while (!Application::IsQuitRequested() && last < until) {
        window.PollEvents();
        if (window.IsHidden()) PauseWhileHidden(application, window);

        const Clock::time_point now = Clock::now();
        const int frames = clock.Advance(now - std::exchange(last, now));
        for (int frame = 0; frame < frames; ++frame) application.RunFrame();
        if (frames > 0) {
            // A finger that is held still sends nothing, yet it is touching.
            Use<Stage>().SetLeftAlone(Input::TouchCount() == 0 && now - window.LastInput() >= kLeftAloneAfter);
            window.Present();
        } else {
            std::this_thread::sleep_for(clock.UntilNextFrame());
        }
    }
}

void RunInWindow(const std::string& title, const RunOptions& options) {
    // Declared first, because the application's textures live in the window's context.
    std::optional<Window> window;
    Application application(options);
    window.emplace(title, options.windowSize, options.fullscreen);
    application.Boot();
    RunFrames(application, *window);
}

}  // namespace engine
