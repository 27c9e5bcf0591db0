#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "engine/schema/BoundEvent.h"

namespace engine {

/// One behaviour of an object. A subclass lists its fields and operations in `Describe`, is registered with
/// ENGINE_REGISTER, and overrides the hooks that it needs. Its constructor runs before it has an object or fields.
class Component : public Entity {
public:
    static void Describe(Schema<Component>& schema);

    Component();

    Object& GetObject() const { return *_object; }
    const ClassInfo& Class() const { return *_class; }
    std::string Label() const override;
    /// Higher for a component that was made later.
    std::uint64_t Serial() const { return _serial; }

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled component gets no per-frame hooks, but still hears events and keeps its routines.
    void SetEnabled(bool enabled);
    /// Between its OnEnable and its OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }
    bool CanRunRoutines() const override { return _object && _object->IsActive(); }

    /// This component alone, at the end of the frame. `GetObject().Destroy()` takes the whole object.
    void DestroyComponent();
    bool IsBeingDestroyed() const { return _isDoomed || _object->IsBeingDestroyed(); }

    RoutineHandle StartRoutine(Routine routine) const { return engine::StartRoutine(*this, std::move(routine)); }
    void StopRoutines() const { engine::StopRoutines(*this); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInAncestors() const {
        return _object->GetComponentInAncestors<T>();
    }
    template <class T>
    Ref<T> GetComponentInDescendants(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInDescendants<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInDescendants(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInDescendants<T>(inactive);
    }

protected:
    /// Once, when its object is first active, enabled or not. Every field of the new tree is filled by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    /// Before any OnDestroy of the quitting application.
    virtual void OnQuit() {}

    /// When the template or scene that holds it was read, before any other hook, and not again for clones. Reports a
    /// mistake in content by throwing ContentError.
    virtual void OnValidate() {}
    /// On a clone, after the described fields of the whole tree were copied. `original` is of the same class.
    virtual void OnCopiedFrom(const Component& /*original*/) {}
    /// These two come whether or not it is active. A child being switched on or off counts as a change.
    virtual void OnParentChanged(Keep /*kept*/) {}
    virtual void OnChildrenChanged() {}

    /// Asks for OnMoved.
    void WatchPose() { _watchesPose = true; }
    /// The object's world pose went stale, by its own move or an ancestor's. It comes again only after that pose was
    /// read. Do no more here than take note.
    virtual void OnMoved() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class ObjectBuilder;

    enum Hook { kPhysicsStep, kUpdate, kLateUpdate, kHookCount };

    // The per-frame hooks: override them like the others. They are private because these defaults take the component
    // off the frame's lists, so that thousands of idle components cost nothing.
    virtual void OnPhysicsStep() { _wants[kPhysicsStep] = false; }
    virtual void OnUpdate() { _wants[kUpdate] = false; }
    /// After all updates, tweens, routines and animation.
    virtual void OnLateUpdate() { _wants[kLateUpdate] = false; }

    Object* _object = nullptr;
    const ClassInfo* _class = nullptr;
    std::uint64_t _serial;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _isDying = false;
    bool _watchesPose = false;
    bool _wants[kHookCount] = {true, true, true};
    bool _isListed[kHookCount] = {};
};

}  // namespace engine
