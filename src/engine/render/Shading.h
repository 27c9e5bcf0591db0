#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A rim of colour round a whole figure.
struct OutlineStyle {
    float width = 0;  ///< In the units in which the figure is drawn. 0 is no outline.
    Color color{1, 1, 1, 1};

    bool operator==(const OutlineStyle&) const = default;
};

/// The effects that need more than a tint. Whatever uses one costs a draw call.
struct PixelEffects {
    float brightness = 1;
    float silhouette = 0;  ///< 0 shows the picture, 1 its shape in white.
    float shine = 0;       ///< The strength of a gleam that sweeps across.
    float pixelate = 0;    ///< 0 is sharp, 1 a few big blocks.

    bool operator==(const PixelEffects&) const = default;
};

/// What a material asks of the renderer.
struct Shading {
    Color tint{1, 1, 1, 1};
    bool lit = true;
    bool additive = false;
    OutlineStyle outline;
    PixelEffects effects;
};

}  // namespace engine
