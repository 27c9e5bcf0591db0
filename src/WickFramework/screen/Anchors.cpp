/*
 * Turns each anchor into a factor of -1, 0 or 1 for the camera's half extents: Left and Top with
 * halves 4 and 3 give (-4, 3).
 */
#include "WickFramework/screen/Anchors.h"

#include "engine/render/Camera.h"

namespace wick {

engine::Vec2 AnchorFromCenter(const engine::Camera& camera, AnchorX x, AnchorY y) {
    const float side = x == AnchorX::Left ? -1.0f : x == AnchorX::Right ? 1.0f : 0.0f;
    const float level = y == AnchorY::Bottom ? -1.0f : y == AnchorY::Top ? 1.0f : 0.0f;
    return {side * camera.HalfWidth(), level * camera.HalfHeight()};
}

}  // namespace wick
