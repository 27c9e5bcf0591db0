#pragma once

#include <memory>
#include <string>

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

private:
    Context() = default;
    void Open(const std::string& title, int width, int height, unsigned flags);

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine::gl
