#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the hooks of components and carries out destruction. For the engine's own use.
///
/// Any hook may activate, move or create anything, so each walk here works on a list of Refs taken beforehand, and
/// Refresh decides from the present state alone what a component is owed.
class Lifecycle : public Facility {
public:
    /// Brings a tree in line with its own and its ancestors' activity.
    static void RefreshTree(Object& root);
    static void Refresh(Component& component);

    /// An object or a component.
    void DestroyLater(Ref<Entity> doomed) { _doomed.push_back(doomed); }
    /// Runs the disable and destroy hooks of a tree, which its holder then frees.
    static void Retire(Object& root);

    static void Pause(Object& root, bool paused);
    static void Quit(Object& root);

    void Run(Phase phase) override;

private:
    struct HookList {
        std::vector<Ref<Component>> inOrder;
        std::vector<Ref<Component>> joining;
    };

    static void MarkActivity(Object& object, std::vector<Ref<Component>>& changed);
    static void Retire(Component& component);
    static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);

    void Enlist(Component& component);
    void StartNewcomers();
    void RunHook(Component::Hook hook, void (Component::*call)());
    void DestroyDoomed();

    std::vector<Ref<Component>> _starting;
    HookList _lists[Component::kHookCount];
    std::vector<Ref<Entity>> _doomed;
};

}  // namespace engine
