/*
 * Translates SDL events into input and shows the stage's picture. PollEvents drains the queue into
 * Handle, which passes each event to the handler for its kind. The mouse and direct touches meet
 * in one TouchHold, after their positions have become screen points. Measure provides the window
 * size and the tap tolerance for this, so it runs on opening and again when the size or the
 * display changes.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/Context.h"

namespace engine {
namespace {

// The mouse shares TouchHold with the fingers under this id, so it must differ from the ids that
// SDL gives them.
constexpr std::int64_t kMouseFinger = INT64_MIN;
// One millimetre.
constexpr float kTapToleranceInches = 1 / 25.4f;
/// Displays often report no density, or a wild one.
constexpr float kLowestDensity = 96;
constexpr float kHighestDensity = 600;

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

float PixelsPerInch(SDL_Window* window) {
    // Stays zero when the query writes nothing, and the clamp then lifts it to the lowest density.
    float density = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &density);
    return std::isfinite(density) ? Clamp(density, kLowestDensity, kHighestDensity) : kLowestDensity;
}

/// What someone did, rather than what the system reports of itself.
bool IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        default: return false;
    }
}

}  // namespace

Window::Window(const std::string& title, Vec2i size, bool fullscreen) {
    // The game's input mirrors the two itself; the system's copies would be second fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A child's first touch counts, even when it is the one that gives the window the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _context = gl::Context::OpenWindow(title, size.x, size.y, fullscreen);
    // Acts on the current GL context, so it has to follow the opening. Swaps then wait for the
    // display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Gives `_size` and `Screen` their values before the first event is converted.
    Measure();
}

// Defined here because the header only declares gl::Context, and the unique_ptr needs the whole
// type to delete it.
Window::~Window() = default;

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// With null the event stays in the queue, for PollEvents to handle.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Present() {
    if (_context->CanShowParts()) return _context->ShowParts(Use<Stage>().DrawInKeptWindow());
    // When the stage returns false there is no swap, and the window keeps showing what it has.
    if (Use<Stage>().DrawInWindow()) SDL_GL_SwapWindow(_context->Handle());
}

void Window::Handle(const SDL_Event& event) {
    if (IsInput(event)) _lastInput = std::chrono::steady_clock::now();
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
        // The release may now go to another window, which would leave a finger down for good.
        case SDL_WINDOWEVENT_FOCUS_LOST: return _touches.CancelAll();
        // What the system kept of the window is lost, and only what changes would be drawn again.
        case SDL_WINDOWEVENT_EXPOSED: return Use<Stage>().RedrawWhole();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isHidden = true; return _touches.CancelAll();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: _isHidden = false; return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Mouse positions come in the same units as `_size`: (200, 150) in a window of 800 by 600
        // is (0.25, 0.25), which ToScreen turns into a quarter from the left and three quarters
        // up.
        const Vec2 point = ToScreen(Vec2(event.motion.x, event.motion.y) / _size);
        if (!InputFeed::IsDown(kMouseFinger)) return InputFeed::Hover(point);
        return _touches.Move(kMouseFinger, point, _tapTolerance);
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONUP) return _touches.Up(kMouseFinger);
    _touches.Down(kMouseFinger, ToScreen(Vec2(event.button.x, event.button.y) / _size));
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports its fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL already gives finger positions as fractions of the window, so they are not divided by
    // `_size`.
    const Vec2 point = ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) return _touches.Down(touch.fingerId, point);
    if (event.type == SDL_FINGERUP) return _touches.Up(touch.fingerId);
    _touches.Move(touch.fingerId, point, _tapTolerance);
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isDown = event.type == SDL_KEYDOWN;
    // Without the repeat test, holding F11 would switch back and forth.
    if (key == SDLK_F11 && isDown && !event.key.repeat) ToggleFullscreen();
    // Holding Backspace sends further presses; other keys report only the first.
    if (!event.key.repeat || key == SDLK_BACKSPACE) InputFeed::Key(SDL_GetKeyName(key), isDown);
}

void Window::Measure() {
    Vec2i size, pixels;
    SDL_GetWindowSize(_context->Handle(), &size.x, &size.y);
    SDL_GL_GetDrawableSize(_context->Handle(), &pixels.x, &pixels.y);
    // Mouse positions are divided by this, so it must not be zero.
    _size = glm::max(size, 1);
    Screen::SetPixels(pixels);
    // Inches times pixels per inch, over pixels per point, gives points: at 96 per inch a
    // millimetre is 3.78 pixels, or 1.89 points at two pixels each.
    _tapTolerance = kTapToleranceInches * PixelsPerInch(_context->Handle()) / Screen::PixelsPerPoint();
}

void Window::ToggleFullscreen() {
    // The desktop mode's flag includes this bit, so the test recognises both kinds of fullscreen.
    const bool isFullscreen = SDL_GetWindowFlags(_context->Handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_context->Handle(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
