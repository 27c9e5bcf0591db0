#include "engine/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace engine::gl {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display the system library settles for a window that nobody can see. That is right only when asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Whether the pixels are made by the processor, which then also copies every pixel that a swap shows.
bool RendersInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string_view name(renderer);
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("swrast") != name.npos;
}

}  // namespace

std::unique_ptr<Context> Context::OpenWindow(const std::string& title, int width, int height, bool fullscreen) {
    // Wayland cannot be there without that folder, and its library would say so on stderr.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    std::unique_ptr<Context> context(new Context);
    context->Open(title, width, height,
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    return context;
}

void Context::UseOffscreen() {
    // Never destroyed: the graphics driver may already be gone when static destructors run.
    static const Context* const offscreen = [] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        std::unique_ptr<Context> context(new Context);
        context->Open("", 1, 1, SDL_WINDOW_HIDDEN);
        return context.release();
    }();
    SDL_GL_MakeCurrent(offscreen->_window, offscreen->_context);
}

Context::~Context() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Context::Open(const std::string& title, int width, int height, unsigned flags) {
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_videoStarted) Fail("no usable display");
    if (FellBackToNoDisplay()) throw std::runtime_error("no usable display (is DISPLAY or WAYLAND_DISPLAY set?)");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!_window) Fail("no usable display: cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("no usable display: it has no OpenGL ES 3");
    FindShowPart();
}

void Context::FindShowPart() {
    // Only an X display that draws through GLX can show part of a window; elsewhere the whole buffer is swapped.
    // A graphics card swaps in step with the display and for next to nothing, so it keeps swapping.
    // The functions are looked up, since the system library chose the GL library and may not use GLX at all.
    if (!RendersInSoftware()) return;
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryExtensions = const char* (*)(void* display, int screen);
    const auto getDisplay = reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto getDrawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !getDisplay || !getDrawable || !query) return;
    void* const display = getDisplay();
    const unsigned long drawable = getDrawable();
    if (!display || drawable == 0) return;
    // Screens of one X display beside the first are all but unknown now; monitors are parts of that one.
    const char* extensions = query(display, 0);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
    _showPart = reinterpret_cast<ShowPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    _display = display;
    _drawable = drawable;
}

void Context::ShowParts(std::span<const PixelBox> parts) const {
    for (const PixelBox& part : parts) {
        _showPart(_display, _drawable, part.left, part.bottom, part.Width(), part.Height());
    }
}

}  // namespace engine::gl
