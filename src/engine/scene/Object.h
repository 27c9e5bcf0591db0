#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {

class Component;
class Scene;

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A thing in a scene: a name, a pose, components and children. Make one with Create or Instantiate.
class Object final : public Entity {
public:
    static void Describe(Schema<Object>& schema);

    /// A new empty object at its parent's origin. Without a parent it joins the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    std::string Label() const override { return Path(); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The physics layer; "Default" unless set.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // Life

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all its ancestors are active, in a loaded scene. Never true of a template.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    bool CanRunRoutines() const override { return _isActive; }
    /// At the end of this frame, with its children.
    void Destroy();
    /// It or an ancestor will be gone at the end of this frame.
    bool IsBeingDestroyed() const;
    /// Empty for a template.
    Ref<Scene> GetScene() const;

    // Family

    Ref<Object> Parent() const { return ParentPointer(); }
    /// For walks that call no game code. Null for a root.
    Object* ParentPointer() const { return _parent && !_parent->_holderOf ? _parent : nullptr; }
    Object& Root();
    /// An empty parent makes it a root of its scene. A descendant is refused with an error.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True of the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Ref<Object> Child(int index) const { return _children.at(static_cast<std::size_t>(index)).get(); }
    /// A copy, so the family may change during the walk.
    std::vector<Ref<Object>> Children() const;
    /// For walks that call no game code.
    std::span<const std::unique_ptr<Object>> ChildSpan() const { return _children; }
    /// By a path of names such as "Panel/Title".
    Ref<Object> FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Object> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Pose. A setter that takes a Vec2 keeps z. Angles are degrees, anticlockwise, and read back in 0..360.

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    float LocalAngle() const { return LocalEuler().z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(FromAngle(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    float Angle() const { return Euler().z; }
    void SetAngle(float degrees) { SetRotation(FromAngle(degrees)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    /// From its own plane to the world's.
    Affine ToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return World().Point(local); }
    Vec2 PointToWorld(Vec2 local) const { return PointToWorld(Vec3(local, 0)); }
    /// An axis of scale 0 gives 0.
    Vec3 PointToLocal(Vec3 world) const;
    Vec2 PointToLocal(Vec2 world) const { return PointToLocal(Vec3(world, Position().z)); }

    // Components, found by class, base class or interface. Searches up and down begin with the object itself.

    /// Its creation and enable hooks have run on return, if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(ClassOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent(RefKind::Of<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInAncestors() const {
        return FindInAncestors(RefKind::Of<T>()).template As<T>();
    }
    /// Depth first. Skipping leaves out descendants that are switched off, whatever the state of this object.
    template <class T>
    Ref<T> GetComponentInDescendants(Inactive inactive = Inactive::Skip) const {
        return FindInDescendants(RefKind::Of<T>(), inactive).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllAs<T>(Collect(RefKind::Of<T>(), Reach::Own, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInAncestors() const {
        return AllAs<T>(Collect(RefKind::Of<T>(), Reach::Ancestors, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInDescendants(Inactive inactive = Inactive::Skip) const {
        return AllAs<T>(Collect(RefKind::Of<T>(), Reach::Descendants, inactive));
    }
    /// For walks that call no game code.
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return _components; }

    // The same, for a class that is known only at run time.
    enum class Reach { Own, Ancestors, Descendants };
    Ref<Entity> AddComponent(const ClassInfo& info);
    Ref<Entity> FindComponent(const RefKind& kind) const;
    Ref<Entity> FindInAncestors(const RefKind& kind) const;
    Ref<Entity> FindInDescendants(const RefKind& kind, Inactive inactive) const;
    std::vector<Ref<Entity>> Collect(const RefKind& kind, Reach reach, Inactive inactive) const;

    template <class T>
    static std::vector<Ref<T>> AllAs(const std::vector<Ref<Entity>>& entities) {
        std::vector<Ref<T>> all;
        all.reserve(entities.size());
        for (const Ref<Entity>& entity : entities) all.push_back(entity.As<T>());
        return all;
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;

    struct WorldPose {
        Vec3 x{1, 0, 0};
        Vec3 y{0, 1, 0};
        Vec3 z{0, 0, 1};
        Vec3 origin;

        Vec3 Vector(Vec3 v) const;
        Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    };

    explicit Object(std::string name);

    const WorldPose& World() const {
        if (_isWorldStale) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkMoved();
    Vec3 FromWorld(Vec3 world, Vec3 whereFlat) const;

    Component& Attach(const ClassInfo& info);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent, Keep keep);
    void TellChildrenChanged();
    void CollectInto(std::vector<Ref<Entity>>& all, const RefKind& kind, Reach reach, Inactive inactive) const;

    std::string _name;
    std::string _tag;
    std::string _layer = "Default";

    Vec3 _position;
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1, 1, 1};
    mutable WorldPose _world;
    /// A stale object has only stale descendants.
    mutable bool _isWorldStale = true;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    bool _isDying = false;

    Object* _parent = nullptr;
    /// Set on the hidden object under which a scene holds its roots.
    Scene* _holderOf = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Harmless on an empty reference, and twice.
void Destroy(const Ref<Object>& object);

}  // namespace engine
