#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Window;

namespace engine::gl {

/// A system window with a current OpenGL ES 3 context.
class Context {
public:
    /// Throws, with a line fit to show, when there is no usable display.
    static std::unique_ptr<Context> OpenWindow(const std::string& title, int width, int height, bool fullscreen);
    /// Makes current a context that needs no display. It is made on the first call, and lasts as long as the process.
    static void UseOffscreen();

    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    SDL_Window* Handle() const { return _window; }

    /// Whether the window can show parts of its buffer, which then keeps what was drawn in it from one picture to the
    /// next. A software renderer copies every pixel that it shows, so showing only what changed saves most of a frame.
    bool CanShowParts() const { return _showPart != nullptr; }
    /// Shows those parts of what was drawn, leaving the rest of the window as it was.
    void ShowParts(std::span<const PixelBox> parts) const;

private:
    using ShowPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    Context() = default;
    void Open(const std::string& title, int width, int height, unsigned flags);
    void FindShowPart();

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    ShowPart _showPart = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

}  // namespace engine::gl
