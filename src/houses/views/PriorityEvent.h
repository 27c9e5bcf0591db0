#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace mimsy {

/// Whether a handler of a PriorityEvent is skipped while the event is being ignored.
enum class Ignorable { No, Yes };

/// An event whose handlers run by priority, and within one priority in the order in which they subscribed. Those that
/// cannot be ignored all run first, and may call off the others with `IgnoreOnce`. An invocation runs the handlers
/// that it began with. Handlers drop out with their owner; an exception ends the invocation and reaches its caller.
class PriorityEvent {
public:
    using Handler = std::function<void()>;

    explicit PriorityEvent(bool higherPriorityFirst = false) : _higherPriorityFirst(higherPriorityFirst) {}

    /// An empty handler throws `std::invalid_argument`.
    void Subscribe(const engine::Entity& owner, Handler handler, int priority, Ignorable ignorable = Ignorable::Yes) {
        Add({&owner, {}, std::move(handler), priority, ignorable});
    }
    template <std::derived_from<engine::Entity> Owner, class Class>
    void Subscribe(Owner& owner, void (Class::*method)(), int priority, Ignorable ignorable = Ignorable::Yes) {
        Add({&owner, engine::MethodKey(method), [&owner, method] { (owner.*method)(); }, priority, ignorable});
    }

    /// Takes the oldest copy out of each group, at that priority only.
    template <class Class>
    void Unsubscribe(const engine::Entity& owner, void (Class::*method)(), int priority) {
        Remove(owner, engine::MethodKey(method), priority);
    }
    /// Takes out every handler of this owner, lambdas too.
    void UnsubscribeAll(const engine::Entity& owner);

    void Invoke();

    /// While set, every invocation skips the ignorable handlers.
    bool IgnoreActions = false;
    /// The same for one invocation, which may be the one under way.
    bool IgnoreOnce = false;

private:
    struct Subscription {
        engine::Ref<const engine::Entity> owner;
        std::string key;
        Handler handler;
        int priority;
        Ignorable ignorable;
    };

    void Add(Subscription subscription);
    void Remove(const engine::Entity& owner, const std::string& key, int priority);

    bool _higherPriorityFirst;
    /// In order of priority.
    std::vector<Subscription> _subscriptions;
};

}  // namespace mimsy
