#include "engine/render/gl/PageTextures.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

/// Bounds the memory that pictures on their way to the device take.
constexpr std::size_t kMostDecodes = 3;
/// A smaller picture is decoded sooner than a thread starts.
constexpr int kPixelsWorthAThread = 200 * 200;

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

Bitmap Fitted(Bitmap pixels, const Slot& slot) { return slot.inAtlas ? WithMargin(pixels) : std::move(pixels); }

struct Decode {
    const Stroke* stroke;
    const Slot* slot;
    std::future<Bitmap> pixels;

    /// A picture that cannot be read is reported once, and stays clear.
    Bitmap Finish() {
        try {
            return pixels.get();
        } catch (const std::exception& error) {
            Log::Error("Cannot read a picture: {}", error.what());
            const auto halved = [this](int side) { return Bitmap::HalvedSide(side, stroke->level); };
return Fitted(Bitmap(halved(stroke->texture->Width()), halved(stroke->texture->Height())), *slot);
        }
    }
};

Decode StartDecode(const Stroke& stroke, const Slot& slot) {
    const bool large = stroke.texture->Width() * stroke.texture->Height() >= kPixelsWorthAThread;
    return {&stroke, &slot, std::async(large ? std::launch::async : std::launch::deferred, [&stroke, &slot] {
                return Fitted(stroke.texture->ReadPixels(stroke.level), slot);
            })};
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

    std::deque<Decode> decodes;
    const auto finishOldest = [&] {
        Upload(*decodes.front().slot, decodes.front().Finish());
        decodes.pop_front();
    };
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        Slot& slot = *plan.Slots()[i];
        if (std::exchange(slot.uploaded, true)) continue;
        if (decodes.size() == kMostDecodes) finishOldest();
        decodes.push_back(StartDecode(list.strokes[i], slot));
    }
    while (!decodes.empty()) finishOldest();
}

void PageTextures::Bind(const Page& page) {
    GLuint& texture = _textures[page.id];
    if (texture == 0) texture = MakeTexture(page.width, page.height, page.wrap);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void PageTextures::Upload(const Slot& slot, const Bitmap& pixels) {
    const int margin = slot.inAtlas ? Slot::kAtlasMargin : 0;
    Bind(slot.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - margin, slot.y - margin, pixels.Width(), pixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.Data());
}

}  // namespace engine::gl
