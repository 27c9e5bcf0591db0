#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace mimsy {

/// A picture brought to a frame's proportions (width over height) by bars of `fill` on two sides: left and right of
/// a narrow picture, above and below a wide one. Within 0.05 of the frame's proportions it is left as it is. The
/// picture keeps its pixels and sits in the middle; an odd pixel of bar goes to the right or the bottom.
engine::Bitmap FitToFrame(const engine::Bitmap& picture, float frameRelation, engine::Color fill);

}  // namespace mimsy
