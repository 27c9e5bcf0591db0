#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace mimsy {

struct Surface;

/// Sets a child of the water's owner on the water, where it bobs and sways in a rhythm of its own until the tween is
/// killed. It keeps its place along the line, so that several toys do not drift into one heap.
engine::Tween StartBobbing(const engine::Entity& owner, engine::Object& floater, const Surface& water);

}  // namespace mimsy
