#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace mimsy {

/// A level line on which things can be put down, measured from its owner's pivot.
struct Surface {
    static void Describe(engine::Schema<Surface>& schema);

    /// Whether the middle third of something that wide lies over the line, when the owner is at `ownerX`.
    bool Supports(float ownerX, float x, float itemWidth) const;

    float xPosition = 0;
    float yPosition = 0;
    float width = 1;
    /// The tallest item that it takes, unless its group is an open surface.
    float height = 0.5f;
    /// The lowest sorting order of the items on it.
    int SortingLayerBottom = 1;
    bool IsWater = false;
};

/// Where the area comes from in which a tap opens or closes a group.
enum class SurfaceBoundsMode { NONE, MANUAL, AUTO_RENDERER };
ENGINE_ENUM(SurfaceBoundsMode, NONE, MANUAL, AUTO_RENDERER);

/// The surfaces behind one door, or those that lie open.
struct SurfaceGroup {
    static void Describe(engine::Schema<SurfaceGroup>& schema);

    bool IsReachable() const { return IsOpen || IsOpenSurface; }
    bool Holds(const Surface* surface) const;
    /// The tap area as the door now stands, in the world.
    engine::Rect GetCurrentBounds(const engine::Object& owner) const;

    std::string SurfaceName;
    bool IsOpen = false;
    /// It never closes, and takes items of any height.
    bool IsOpenSurface = false;
    std::vector<Surface> surfaces;

    SurfaceBoundsMode boundsMode = SurfaceBoundsMode::MANUAL;
    /// The tap area while closed and while open, in the owner's space.
    engine::Rect GroupBounds;
    engine::Rect GroupBounds2;
    std::vector<engine::Ref<engine::Renderer>> renderers;
};

}  // namespace mimsy
