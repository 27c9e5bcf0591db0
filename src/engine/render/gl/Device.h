#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "engine/render/FramePlan.h"
#include "engine/render/gl/PageTextures.h"
#include "engine/render/gl/Programs.h"

namespace engine::gl {

/// A texture that can be drawn on. It takes no memory until it is first used.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Directs drawing here. What it held is lost when the size changes.
    void DrawOn(int width, int height);
    GLuint TextureName() const { return _texture; }

private:
    void Release();

    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    int _width = 0;
    int _height = 0;
};

/// Carries out frame plans with OpenGL ES 3. Its context must be current for as long as it lives.
class Device {
public:
    /// `Window` draws into a window whose buffer is lost each time it is shown; `KeptWindow` into one whose buffer
    /// stays as it was drawn, of which the system can show parts.
    enum class Output { Window, KeptWindow, Memory };

    explicit Device(Output output);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Draws the parts `areas` of the picture again, which must not overlap; the rest of the screen is kept from
    /// before. Returns whether there was anything to draw, that is whether the window has a new picture to show. For
    /// `Output::Memory`, returns only when the picture is complete. The pictures that the plan needs are uploaded
    /// whatever the area.
    bool Draw(const DrawList& list, const FramePlan& plan, const TextureCache& cache, std::span<const PixelBox> areas);
    /// The frame last drawn.
    Bitmap ReadBack(const PixelBox& screen);

private:
    void UploadGeometry(const DrawList& list);
    void Select(Surface surface, const PixelBox& screen);
    void DrawBatch(const Batch& batch, const DrawList& list, std::span<const PixelBox> areas);
    void ShowInWindow(const PixelBox& screen);
    void BindTextures(const Batch& batch);

    Output _output;
    Programs _programs;
    PageTextures _pages;
    /// The whole picture, kept from frame to frame, since a window's own buffer is lost each time it is shown.
    RenderTarget _picture;
    bool _isPictureCurrent = false;
    /// Whether this picture is drawn straight into the window, rather than into `_picture`.
    bool _drawsInWindow = false;
    RenderTarget _light, _mask, _figure;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
};

}  // namespace engine::gl
