/*
 * Works out which components should be live and calls their hooks. A change of activity goes
 * through RefreshTree, which first sets the flags of the whole tree and then lets Refresh call
 * OnCreate, OnEnable or OnDisable. Newly live components wait in _starting for the Start phase,
 * and from then on RunHook finds them in the list of each hook they want. Destruction is gathered
 * in _doomed and carried out in its own phase.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/schema/Operation.h"

namespace engine {
namespace {

int OrderOf(const Ref<Component>& component) { return component->Class().executionOrder; }

std::vector<Ref<Component>> AllComponents(const Object& root) {
    return root.GetComponentsInDescendants<Component>(Inactive::Include);
}

/// For a component that code added, whose fields were never read.
void FillOwn(Component& component) {
    const Ref<Object> own = &component.GetObject();
    component.Class().FillOwn(dynamic_cast<void*>(&component),
                              [&](const RefKind& kind) { return detail::Related(own, kind); });
}

}  // namespace

void Lifecycle::MarkActivity(Object& object, std::vector<Ref<Component>>& changed) {
    // Only the hidden holder of a scene can be active without a parent, so a template's root, and
    // with it the whole template, stays inactive.
    const bool isHeld = object._parent ? object._parent->_isActive : object._holderOf != nullptr;
    const bool isActive = isHeld && object._isActiveSelf && !object._isDying;
    // Descendants depend on their ancestors through this flag alone, so if it stands, nothing
    // below changes either.
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    for (const auto& component : object._components) changed.emplace_back(component.get());
    for (const auto& child : object._children) MarkActivity(*child, changed);
}

void Lifecycle::RefreshTree(Object& root) {
    std::vector<Ref<Component>> changed;
    MarkActivity(root, changed);
    if (!root._isActive && !changed.empty()) StopRoutinesOfInactiveOwners();
    std::ranges::stable_sort(changed, {}, OrderOf);
    for (const Ref<Component>& component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component) {
    // The flag is set before the hook runs, so a Refresh from within OnCreate does not create the
    // component twice.
    if (component._object->_isActive && !std::exchange(component._isCreated, true)) {
        FillOwn(component);
        Guard(&component, [&] { component.OnCreate(); });
    }
    // Read only now, because OnCreate may have switched the component or its object off.
    const bool shouldLive = component._object->_isActive && component._isEnabled && !component._isDying;
    if (shouldLive == component._isLive) return;
    component._isLive = shouldLive;
    if (shouldLive) Use<Lifecycle>().Enlist(component);
    Guard(&component, [&] { shouldLive ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component) {
    // Kept out of the hook lists until started, so no update comes before OnStart.
    if (!component._isStarted) return _starting.push_back(&component);
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if (component._wants[hook] && !std::exchange(component._isListed[hook], true)) {
            _lists[hook].joining.push_back(&component);
        }
    }
}

bool Lifecycle::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) {
    // The serial settles ties: order 0 with serial 7 runs before order 0 with serial 9, and order
    // -5 before both.
    return std::pair(OrderOf(a), a->_serial) < std::pair(OrderOf(b), b->_serial);
}

void Lifecycle::StartNewcomers() {
    while (!_starting.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_starting, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsBefore);
        for (const Ref<Component>& component : batch) {
            // A component that was disabled and enabled again before its start is listed twice;
            // the flag skips the second entry.
            if (!component->_isLive || std::exchange(component->_isStarted, true)) continue;
            Enlist(*component);
            Guard(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunHook(Component::Hook hook, void (Component::*call)()) {
    auto& [inOrder, joining] = _lists[hook];
    const bool needsSorting = !joining.empty();
    inOrder.insert(inOrder.end(), joining.begin(), joining.end());
    joining.clear();
    // The assignment inside the test also clears the listed flag of whatever is dropped, so that
    // enabling it again lists it anew.
    std::erase_if(inOrder, [hook](const Ref<Component>& each) {
        return !each || !(each->_isListed[hook] = each->_isLive && each->_wants[hook]);
    });
    if (needsSorting) std::ranges::sort(inOrder, RunsBefore);

    for (const Ref<Component>& each : inOrder) {
        Component* component = each.Get();
        if (component && component->_isLive) Guard(component, [&] { (component->*call)(); });
    }
}

void Lifecycle::Retire(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    // With _isDying set, Refresh finds that the component should not live and calls OnDisable
    // ahead of OnDestroy.
    if (component._isLive) Refresh(component);
    if (component._isCreated) Guard(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Retire(Object& root) {
    // A dying root counts as inactive, so RefreshTree disables the whole tree before the first
    // OnDestroy.
    root._isDying = true;
    RefreshTree(root);
    // A hook may still carry a child to safety.
    for (const Ref<Component>& component : AllComponents(root)) {
        if (component->_object->IsWithin(root)) Retire(*component);
    }
}

void Lifecycle::DestroyDoomed() {
    // By index, because the hooks may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (const Ref<Object> object = _doomed[i].As<Object>()) {
            Retire(*object);
            // Detach hands over the only owner, and dropping it frees the tree at once, so the
            // parent is fetched beforehand.
            Object& parent = *object->_parent;
            object->Detach();
            parent.TellChildrenChanged();
        } else if (Component* component = _doomed[i].As<Component>().Get()) {
            Retire(*component);
            StopRoutines(*component);
            component->Expire();
            std::erase_if(component->_object->_components, [=](const auto& each) { return each.get() == component; });
        }
    }
    _doomed.clear();
}

void Lifecycle::Pause(Object& root, bool paused) {
    for (const Ref<Component>& component : AllComponents(root)) {
        // Asked at each call, since an earlier hook may have switched the object off. Disabled
        // components are told too.
        if (component->_object->_isActive) Guard(component, [&] { component->OnPause(paused); });
    }
}

void Lifecycle::Quit(Object& root) {
    for (const Ref<Component>& component : AllComponents(root)) {
        if (component->_object->_isActive) Guard(component, [&] { component->OnQuit(); });
    }
}

void Lifecycle::Run(Phase phase) {
    switch (phase) {
        case Phase::Start: return StartNewcomers();
        case Phase::PhysicsHooks: return RunHook(Component::kPhysicsStep, &Component::OnPhysicsStep);
        case Phase::Update: return RunHook(Component::kUpdate, &Component::OnUpdate);
        case Phase::LateUpdate: return RunHook(Component::kLateUpdate, &Component::OnLateUpdate);
        case Phase::Destruction: return DestroyDoomed();
        default: return;
    }
}

}  // namespace engine
