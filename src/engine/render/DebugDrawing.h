#pragma once

namespace engine {

class Painter;

/// For a component that shows something to authors while the editor flag is set: zones, paths, colliders. Deriving from
/// it is enough. It is asked in each frame in which it is enabled.
class DebugDrawing {
public:
    /// Paints in world coordinates, over the world and under overlays.
    virtual void DrawDebug(Painter& painter) = 0;

protected:
    ~DebugDrawing() = default;
};

}  // namespace engine
