#include "engine/render/gl/PageTextures.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

/// Covered pictures that would take a frame's reading past this wait for the next; a larger one gets a frame to itself.
/// A scene's worth then takes fewer frames than a loading screen stays shut.
constexpr std::int64_t kCoveredPixelsPerFrame = 3'000'000;

Bitmap WithMargin(const Bitmap& picture) {
    static_assert(Slot::kAtlasMargin == 1);
    const int width = picture.Width(), height = picture.Height();
    Bitmap framed(width + 2, height + 2);
    framed.Paste(picture, 1, 1);
    for (int y = 1; y <= height; ++y) {
        framed.At(0, y) = framed.At(1, y);
        framed.At(width + 1, y) = framed.At(width, y);
    }
    std::copy_n(&framed.At(0, 1), width + 2, &framed.At(0, 0));
    std::copy_n(&framed.At(0, height), width + 2, &framed.At(0, height + 1));
    return framed;
}

/// Copies some whole rows of a picture, from its row `top` on, to the bound page.
void UploadStrip(const Slot& slot, const Bitmap& strip, int top) {
    const auto upload = [](int x, int y, const Bitmap& pixels, int firstRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + firstRow, pixels.Width(), pixels.Height() - firstRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &pixels.At(0, firstRow));
    };
    if (!slot.inAtlas) return upload(slot.x, slot.y + top, strip, 0);
    // Each strip covers the lower margin of the one before, and only the first brings its upper one.
    constexpr int margin = Slot::kAtlasMargin;
    upload(slot.x - margin, slot.y + top - margin, WithMargin(strip), top == 0 ? 0 : margin);
}

}  // namespace

GLuint MakeTexture(int width, int height, Wrap wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

PageTextures::~PageTextures() {
    for (const auto& [id, texture] : _textures) glDeleteTextures(1, &texture);
}

void PageTextures::Update(const DrawList& list, const FramePlan& plan, const TextureCache& cache) {
    std::erase_if(_textures, [&cache](const auto& entry) {
        if (cache.Holds(entry.first)) return false;
        glDeleteTextures(1, &entry.second);
        return true;
    });

    std::int64_t pixelsRead = 0;
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        const Stroke& stroke = list.strokes[i];
        Slot& slot = *plan.Slots()[i];
        if (slot.uploaded) continue;
        const std::int64_t pixels = std::int64_t{stroke.texture->Width()} * stroke.texture->Height();
        const bool fits = pixelsRead == 0 || pixelsRead + pixels <= kCoveredPixelsPerFrame;
        if (!fits && plan.IsCovered(list, i)) continue;
        Upload(*stroke.texture, stroke.reduction, slot);
        slot.uploaded = true;
        pixelsRead += pixels;
    }
}

void PageTextures::Bind(const Page& page) {
    GLuint& texture = _textures[page.id];
    if (texture == 0) texture = MakeTexture(page.width, page.height, page.wrap);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// A picture that cannot be read is reported once, and stays clear.
void PageTextures::Upload(const Texture& picture, Reduction reduction, const Slot& slot) {
    Bind(slot.page);
    try {
        int top = 0;
        Coverage coverage(picture.Width(), picture.Height());
        picture.ReadStrips(reduction, [&](const Bitmap& strip) {
            UploadStrip(slot, strip, top);
            coverage.Add(strip, top, reduction.Scale());
            top += strip.Height();
        });
        if (!picture.Covered()) picture.KeepCoverage(std::move(coverage));
    } catch (const std::exception& error) {
        Log::Error("Cannot read a picture: {}", error.what());
        const Bitmap clear(reduction.Side(picture.Width()), reduction.Side(picture.Height()));
        UploadStrip(slot, clear, 0);
    }
}

}  // namespace engine::gl
