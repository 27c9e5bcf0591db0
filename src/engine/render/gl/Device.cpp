/*
 * Carries out a frame plan: it uploads textures and geometry, then draws the plan's batches in
 * order, switching between the light map, mask, figure and screen as they name them. Batches can
 * sample the first three through BindTextures. The screen is either the window's own buffer or a
 * kept picture, which for a window is copied over at the end. The constructor leaves the vertex
 * array, buffers, blending and scissor test on, so each clear and draw first sets its own scissor
 * box.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine::gl {
namespace {

/// Light changes slowly across the screen, so its map is this many times smaller.
constexpr int kLightMapDivisor = 4;

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Bytes are normalised, so 255 reaches the shader as 1.0. The vertex buffer must already be bound,
// since the call records it for this attribute.
void DescribeAttribute(Attribute attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex), BufferOffset(offset));
}

// OpenGL rejects a negative size and would keep the previous box, so an inverted box becomes an
// empty one.
void Scissor(const PixelBox& box) {
    glScissor(box.left, box.bottom, std::max(box.Width(), 0), std::max(box.Height(), 0));
}

void Clear(const PixelBox& box, Color color) {
    Scissor(box);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The light map starts at the ambient light times kLightScale, which the fragment shader divides
// out again; the other surfaces start transparent.
Color BlankOf(Surface surface, const DrawList& list) {
    if (surface != Surface::Light) return {0, 0, 0, 0};
    constexpr float scale = DrawList::kLightScale;
    return {list.ambient.r * scale, list.ambient.g * scale, list.ambient.b * scale, 1};
}

Features FeaturesOf(const Batch& batch) {
    return {.light = batch.readsLight,
            .mask = batch.setup.masking != MaskMode::None,
            .effects = batch.setup.effects != PixelEffects{},
            .pixelate = batch.setup.effects.pixelate > 0,
            .outline = batch.setup.outline.width > 0};
}

void SetEffectUniforms(const Program& program, const Batch& batch, float time) {
    const PixelEffects& effects = batch.setup.effects;
    // The picture's size in page pixels: a scale of 0.25 by 0.5 on a 1024 by 1024 page gives 256
    // by 512, an aspect of 0.5.
    const Vec2 pictureSize = batch.uvScale * Vec2(batch.setup.page.width, batch.setup.page.height);
    glUniform4f(program.effects, effects.brightness, effects.silhouette, effects.shine, effects.pixelate);
    glUniform1f(program.time, time);
    glUniform4f(program.picture, batch.uvScale.x, batch.uvScale.y, batch.uvOffset.x, batch.uvOffset.y);
    glUniform1f(program.pictureAspect, std::abs(pictureSize.x / pictureSize.y));
}

// The shader samples in fractions of the screen, so a width of 4 on a screen 1000 wide becomes
// 0.004. The colour is multiplied by its alpha to suit the blending set in the constructor.
void SetOutlineUniforms(const Program& program, const OutlineStyle& outline, Vec2 screenSize) {
    const Color color = outline.color;
    glUniform2f(program.outlineWidth, outline.width / screenSize.x, outline.width / screenSize.y);
    glUniform4f(program.outlineColor, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

}  // namespace

// The storage from MakeTexture cannot be resized, so a new size needs a new texture and
// framebuffer. The viewport is set on each call because the surfaces differ in size.
void RenderTarget::DrawOn(int width, int height) {
    if (width != _width || height != _height) {
        Release();
        _width = width;
        _height = height;
        _texture = MakeTexture(width, height, Wrap::Clamp);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

Device::Device(Output output) : _output(output) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(kPosition, 2, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    DescribeAttribute(kLit, 1, GL_FLOAT, offsetof(DrawVertex, lit));

    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours carry their alpha multiplied in, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Device::~Device() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

bool Device::Draw(const DrawList& list, const FramePlan& plan, const TextureCache& cache,
                  std::span<const PixelBox> areas) {
    _pages.Update(list, plan, cache);
    if (areas.empty()) return false;
    const std::array whole{list.screen};
    if (_output == Output::Window) {
        // Drawing most of the screen straight into the window costs less than drawing it aside and copying it; the
        // kept picture is then out of date until it is next drawn whole.
        std::int64_t pixels = 0;
        for (const PixelBox& area : areas) pixels += static_cast<std::int64_t>(area.Width()) * area.Height();
        _drawsInWindow = pixels * 2 > static_cast<std::int64_t>(list.screen.Width()) * list.screen.Height();
        // A small change after a frame drawn in the window redraws the whole kept picture once;
        // small ones after that redraw just their areas.
        if (_drawsInWindow || !_isPictureCurrent) areas = whole;
        _isPictureCurrent = !_drawsInWindow;
    }
    UploadGeometry(list);
    Select(Surface::Screen, list.screen);
    for (const PixelBox& area : areas) Clear(area, {list.background.r, list.background.g, list.background.b, 1});

    Surface selected = Surface::Screen;
    for (const Batch& batch : plan.Batches()) {
        if (batch.setup.surface != selected) Select(selected = batch.setup.surface, list.screen);
        // A mask is read only at the pixel that it cuts, so it too is needed only within the areas. Outlines and the
        // filtering of light read round them, so those surfaces are drawn whole.
        const bool isWithinAreas = selected == Surface::Screen || selected == Surface::Mask;
        const auto within = isWithinAreas ? areas : std::span(&list.screen, 1);
        for (const PixelBox& area : within) {
            if (const PixelBox clear = batch.clear.Within(area); !clear.Empty()) Clear(clear, BlankOf(selected, list));
        }
        if (batch.indexCount > 0) DrawBatch(batch, list, within);
    }
    // ShowInWindow copies from the framebuffer bound here, so the screen must be selected again if
    // the last batch drew elsewhere.
    if (selected != Surface::Screen) Select(Surface::Screen, list.screen);
    if (_output == Output::Window && !_drawsInWindow) ShowInWindow(list.screen);
    if (_output == Output::Memory) glFinish();
    return true;
}

Bitmap Device::ReadBack(const PixelBox& screen) {
    Bitmap picture(screen.Width(), screen.Height());
    if (_output == Output::KeptWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        _picture.DrawOn(screen.Width(), screen.Height());
    }
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL gives the bottom row first, so the rows are swapped end for end: of five, 0 with 4
    // and 1 with 3, while 2 stays.
    for (int upper = 0, lower = picture.Height() - 1; upper < lower; ++upper, --lower) {
        std::swap_ranges(&picture.At(0, upper), &picture.At(0, upper) + picture.Width(), &picture.At(0, lower));
    }
    return picture;
}

// Both buffers are still bound from the constructor. Replacing their whole storage spares the
// driver from waiting for draws that still use the old.
void Device::UploadGeometry(const DrawList& list) {
    const auto upload = [](GLenum buffer, std::span<const std::byte> bytes) {
        glBufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.vertices)));
    upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list.indices)));
}

void Device::Select(Surface surface, const PixelBox& screen) {
    const int width = screen.Width(), height = screen.Height();
    switch (surface) {
        case Surface::Light:
            // A screen of 1920 by 1080 has a light map of 480 by 270; the least of 1 keeps a tiny
            // screen from asking for an empty texture.
            return _light.DrawOn(std::max(width / kLightMapDivisor, 1), std::max(height / kLightMapDivisor, 1));
        case Surface::Mask: return _mask.DrawOn(width, height);
        case Surface::Figure: return _figure.DrawOn(width, height);
        case Surface::Screen:
            if (!_drawsInWindow && _output != Output::KeptWindow) return _picture.DrawOn(width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return glViewport(0, 0, width, height);
    }
}

void Device::ShowInWindow(const PixelBox& screen) {
    // Just the drawing side moves to the window, so the kept picture stays the source. A blit
    // obeys the scissor box, which the last batch may have left small.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Scissor(screen);
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, screen.Width(), screen.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::DrawBatch(const Batch& batch, const DrawList& list, std::span<const PixelBox> areas) {
    const auto reaches = [&batch](const PixelBox& area) { return !batch.setup.clip.Within(area).Empty(); };
    if (std::ranges::none_of(areas, reaches)) return;
    const Features features = FeaturesOf(batch);
    const Program& program = _programs.Use(features);
    const Vec2 screenSize(list.screen.Width(), list.screen.Height());
    // Programs keep their uniforms between batches, so these are set each time. One that the
    // program lacks has location -1, which OpenGL ignores.
    glUniform2f(program.screenSize, screenSize.x, screenSize.y);
    glUniform3f(program.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    if (features.mask) glUniform1f(program.maskOutside, batch.setup.masking == MaskMode::Outside ? 1.0f : 0.0f);
    if (features.effects) SetEffectUniforms(program, batch, list.time);
    if (features.outline) SetOutlineUniforms(program, batch.setup.outline, screenSize);

    BindTextures(batch);
    // The same triangles are drawn once for each area, cut to it; overlapping areas would blend a
    // pixel twice.
    for (const PixelBox& area : areas) {
        const PixelBox clip = batch.setup.clip.Within(area);
        if (clip.Empty()) continue;
        Scissor(clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void Device::BindTextures(const Batch& batch) {
    glActiveTexture(GL_TEXTURE0 + kLightUnit);
    glBindTexture(GL_TEXTURE_2D, batch.readsLight ? _light.TextureName() : 0);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, batch.setup.masking != MaskMode::None ? _mask.TextureName() : 0);
    // The page unit comes last and stays active, since binding a page may create its texture,
    // which must not displace the light map or mask.
    glActiveTexture(GL_TEXTURE0 + kPageUnit);
    if (batch.setup.outline.width > 0) {
        glBindTexture(GL_TEXTURE_2D, _figure.TextureName());
    } else {
        _pages.Bind(batch.setup.page);
    }
}

}  // namespace engine::gl
