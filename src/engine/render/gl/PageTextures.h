#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>

#include "engine/render/FramePlan.h"

namespace engine::gl {

/// A new, bound RGBA texture with linear filtering.
GLuint MakeTexture(int width, int height, Wrap wrap);

/// The device's copies of the texture cache's pages.
class PageTextures {
public:
    PageTextures() = default;
    ~PageTextures();
    PageTextures(const PageTextures&) = delete;
    PageTextures& operator=(const PageTextures&) = delete;

    /// Frees the pages that the cache has let go, and uploads whatever the frame shows for the first time. No frame
    /// ever shows a gap. Pictures behind a cover are uploaded too, but only a few in each frame.
    void Update(const DrawList& list, const FramePlan& plan, const TextureCache& cache);
    void Bind(const Page& page);

private:
    void Upload(const Texture& picture, Reduction reduction, const Slot& slot);

    std::map<std::uint32_t, GLuint> _textures;
};

}  // namespace engine::gl
