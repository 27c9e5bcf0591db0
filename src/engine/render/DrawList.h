#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Reduction.h"

namespace engine {

/// A rectangle of whole pixels from the bottom left of the screen, without its right and top edges.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool Empty() const { return right <= left || top <= bottom; }
    PixelBox Grown(int margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    PixelBox Within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    PixelBox Joined(const PixelBox& other) const {
        if (Empty()) return other;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    bool operator==(const PixelBox&) const = default;
};

/// A vertex as the graphics device takes it.
struct DrawVertex {
    Vec2 position;  ///< In pixels.
    Vec2 uv;        ///< Within the stroke's texture, until planning moves it to the texture's page.
    Pixel color;
    float lit;  ///< 1 where lights act, else 0.
};

/// A run of triangles with one texture and one look: what one call to the painter leaves.
struct Stroke {
    /// Values of `paints` that are not the number of a mask.
    static constexpr int kPicture = -1;
    static constexpr int kLight = -2;

    std::shared_ptr<const Texture> texture;
    Reduction reduction;  ///< What the texture can bear at the size at which it is seen.
    Wrap wrap = Wrap::Clamp;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    int paints = kPicture;
    PixelBox clip;
    bool lit = false;
    PixelEffects effects;
    int figure = -1;
    int mask = -1;
    MaskMode masking = MaskMode::None;
};

/// Strokes that share one outline.
struct Figure {
    const void* key = nullptr;
    OutlineStyle style;  ///< Its width in pixels.
    PixelBox bounds;
};

/// One frame, back to front, as the painter records it.
struct DrawList {
    /// Light is stored at about half its strength, so that it can brighten as well as darken.
    static constexpr float kLightScale = 128.0f / 255.0f;

    PixelBox screen;
    Color background{0, 0, 0, 1};
    Color ambient{1, 1, 1, 1};
    float time = 0;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Stroke> strokes;
    std::vector<Figure> figures;
    /// For each mask, the area of the strokes that use it.
    std::vector<PixelBox> maskedAreas;

    /// Starts a new frame, keeping the memory of the last.
    void Reset(int width, int height) {
        screen = {0, 0, width, height};
        vertices.clear();
        indices.clear();
        strokes.clear();
        figures.clear();
        maskedAreas.clear();
    }
};

}  // namespace engine
