/*
 * Keeps the tree of objects and carries out changes to it. A parent owns its children, and even a
 * scene's roots have a parent, the holder, so both move in the same way, by Detach and Adopt.
 * Changes of activity are handed to Lifecycle at once, while destruction is only queued there. The
 * world pose is derived from the ancestors, so a move must read it beforehand and mark it stale
 * afterwards.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"

namespace engine {

ENGINE_REGISTER(Object);

void Object::Describe(Schema<Object>& schema) {
    schema.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::Destroy);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // No destructor may meet a half-destroyed neighbour through a Ref.
    Expire();
    // Clearing the children here frees them before the components, whereas the order of the
    // members would free the components first.
    for (const auto& component : _components) component->Expire();
    _children.clear();
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return ObjectBuilder::Place(std::unique_ptr<Object>(new Object(std::move(name))), parent);
}

std::string Object::Path() const { return ParentPointer() ? _parent->Path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
    if (_isActiveSelf == active) return;
    _isActiveSelf = active;
    // Below an inactive ancestor this changes nothing yet; the flag counts once the ancestor is
    // active again.
    Lifecycle::RefreshTree(*this);
    if (_parent) _parent->TellChildrenChanged();
}

void Object::Destroy() {
    if (_isDoomed) return;
    if (!GetScene()) return Log::Error("The template {} cannot be destroyed.", Path());
    _isDoomed = true;
    Use<Lifecycle>().DestroyLater(this);
}

void Destroy(const Ref<Object>& object) {
    if (object) object->Destroy();
}

bool Object::IsBeingDestroyed() const { return _isDoomed || _isDying || (_parent && _parent->IsBeingDestroyed()); }

// The walk goes up past the root to the holder, which knows the scene; a template's root has
// neither and gives an empty reference.
Ref<Scene> Object::GetScene() const { return _parent ? _parent->GetScene() : _holderOf; }

Object& Object::Root() { return ParentPointer() ? _parent->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (!GetScene() || (parent && !parent->GetScene())) {
        return Log::Error("{} cannot change its parent, because a template is involved.", Path());
    }
    // Adopting its own descendant would close a ring that owns itself and hangs from no scene.
    if (parent && parent->IsWithin(*this)) return Log::Error("{} cannot be put inside itself.", Path());
    MoveUnder(parent ? *parent : GetScene()->Holder(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    // A dying object must stay where it is, because DestroyDoomed detaches it from its parent
    // after the hooks.
    if (&parent == _parent || _isDying) return;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    Object& formerParent = *_parent;
    parent.Adopt(Detach());
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent.WorldScale();
        const Vec3 formerlyInherited = formerParent.WorldScale();
        // A world scale of 6 under a parent of 3 becomes a local 2.
        for (int axis = 0; axis < 3; ++axis) {
            // An axis that either parent flattens says nothing about the object's own scale.
            if (inherited[axis] != 0 && formerlyInherited[axis] != 0) _scale[axis] = scale[axis] / inherited[axis];
        }
        MarkMoved();
    }

    // By index, because a hook may add components and so move the vector's storage; the components
    // themselves stay put.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Guard(&component, [&] { component.OnParentChanged(keep); });
    }
    Lifecycle::RefreshTree(*this);
    formerParent.TellChildrenChanged();
    parent.TellChildrenChanged();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Object::TellChildrenChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Guard(&component, [&] { component.OnChildrenChanged(); });
    }
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        // Siblings may share a name: for "Panel/Title" a second "Panel" is searched when the first
        // holds no "Title".
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

// Goes to the bottom of one child before trying the next, so a deep match can come ahead of a
// shallower one.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    Object& parent = *_parent;
    index = Clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // The index counts places without the object itself: moving A to 2 in A B C D leaves B C D and
    // gives B C A D. Detach clears _parent, so it is set again.
    std::unique_ptr<Object> self = Detach();
    _parent = &parent;
    parent._children.insert(parent._children.begin() + index, std::move(self));
    parent.TellChildrenChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace engine
