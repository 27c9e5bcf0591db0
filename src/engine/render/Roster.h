#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Facility.h"

namespace engine {

class Camera;
class Light;
class Object;
class Renderer;
class SortingGroup;
class SpriteMask;

/// The enabled components that take part in the picture. Each enters and leaves by itself.
struct Roster : Facility {
    /// In no order: each knows its position here, so that a scene of thousands unloads quickly.
    std::vector<Renderer*> renderers;
    std::unordered_map<const Object*, const SortingGroup*> groups;
    /// These three are in the order in which they were enabled.
    std::vector<SpriteMask*> masks;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
};

}  // namespace engine
