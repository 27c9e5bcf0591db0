#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace wick {

enum class AnchorX { Left, Center, Right };
ENGINE_ENUM(AnchorX, Left, Center, Right);

enum class AnchorY { Top, Center, Bottom };
ENGINE_ENUM(AnchorY, Top, Center, Bottom);

/// From the middle of the camera's view to that place on its edge, in world units.
engine::Vec2 AnchorFromCenter(const engine::Camera& camera, AnchorX x, AnchorY y);

}  // namespace wick
