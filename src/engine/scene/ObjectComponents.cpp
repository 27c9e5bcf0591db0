/*
 * Creates an object's components and looks them up by kind: on the object itself, up through its
 * parents or down through its children. The Find methods stop at the first match, while
 * CollectInto follows the same routes and gathers each match into one list. Objects above the
 * start are looked at even when they are inactive.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"

namespace engine {

Component& Object::Attach(const ClassInfo& info) {
    std::unique_ptr<Entity> made(info.create ? info.create() : nullptr);
    // A class without a create function ends here too, because the cast of null gives null. The
    // throw comes before the release below, so `made` still frees an entity of the wrong type.
    if (!dynamic_cast<Component*>(made.get())) throw ContentError(info.name + " is not a component that can be made.");
    Component& component = *_components.emplace_back(static_cast<Component*>(made.release()));
    component._object = this;
    component._class = &info;
    return component;
}

Ref<Entity> Object::AddComponent(const ClassInfo& info) {
    Component& component = Attach(info);
    // Comes after Attach, when the component already knows its object and its class.
    Lifecycle::Refresh(component);
    return &component;
}

Ref<Entity> Object::FindComponent(const RefKind& kind) const {
    for (const auto& component : _components) {
        if (kind.matches(*component)) return component.get();
    }
    return {};
}

Ref<Entity> Object::FindInAncestors(const RefKind& kind) const {
    const Ref<Entity> own = FindComponent(kind);
    return own || !_parent ? own : _parent->FindInAncestors(kind);
}

Ref<Entity> Object::FindInDescendants(const RefKind& kind, Inactive inactive) const {
    if (const Ref<Entity> own = FindComponent(kind)) return own;
    for (const auto& child : _children) {
        // Passes over the child's whole subtree. The start's own state is not tested.
        if (inactive == Inactive::Skip && !child->_isActiveSelf) continue;
        if (const Ref<Entity> found = child->FindInDescendants(kind, inactive)) return found;
    }
    return {};
}

std::vector<Ref<Entity>> Object::Collect(const RefKind& kind, Reach reach, Inactive inactive) const {
    std::vector<Ref<Entity>> all;
    CollectInto(all, kind, reach, inactive);
    return all;
}

void Object::CollectInto(std::vector<Ref<Entity>>& all, const RefKind& kind, Reach reach, Inactive inactive) const {
    for (const auto& component : _components) {
        if (kind.matches(*component)) all.emplace_back(component.get());
    }
    if (reach == Reach::Ancestors && _parent) _parent->CollectInto(all, kind, reach, inactive);
    if (reach != Reach::Descendants) return;
    for (const auto& child : _children) {
        if (inactive == Inactive::Include || child->_isActiveSelf) child->CollectInto(all, kind, reach, inactive);
    }
}

}  // namespace engine
