#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Where a new object goes. What is left out comes from the original's local pose.
struct Placement {
    /// Empty means a root of the active scene.
    Ref<Object> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// With WorldPose the copy stands in the world where the original does, whatever its parent's pose.
    Keep keep = Keep::LocalPose;
};

namespace detail {
Ref<Entity> Instantiate(const Ref<Entity>& original, const Placement& placement);
}

/// Clones a template, or any live tree, and runs its creation and enable hooks. Given a component, it clones the
/// component's object and returns the copy of that component. Throws when `original` is empty.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return detail::Instantiate(original.template As<Entity>(), placement).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Object>& parent) {
    return Instantiate(original, Placement{.parent = parent});
}

}  // namespace engine
