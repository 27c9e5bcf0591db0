#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

/// The bytes of a pointer to a member function, by which a subscription is found again.
template <class Method>
std::string MethodKey(Method method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
}

/// A multicast callback. Raising calls a snapshot of the handlers in subscription order, each under its own Guard.
/// Handlers drop out with their owner, so unsubscribing on destruction is never needed.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const Entity& owner, Callback callback) { Add(owner, {}, std::move(callback)); }

    template <std::derived_from<Entity> Owner, class Class, class Result, class... Params>
    void Subscribe(Owner& owner, Result (Class::*method)(Params...)) {
        Add(owner, MethodKey(method), [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Takes out one copy, the newest.
    template <class Class, class Result, class... Params>
    void Unsubscribe(const Entity& owner, Result (Class::*method)(Params...)) {
        const std::string key = MethodKey(method);
        const auto found = std::find_if(_handlers.rbegin(), _handlers.rend(),
                                        [&](const auto& each) { return each->owner == &owner && each->key == key; });
        if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
    }

    /// Takes out every handler of this owner, lambdas too.
    void UnsubscribeAll(const Entity& owner) {
        std::erase_if(_handlers, [&](const auto& each) { return each->owner == &owner; });
    }
    void Clear() { _handlers.clear(); }

    bool HasHandlers() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const auto& each) { return bool(each->owner); });
    }

    /// A handler may change or destroy the event.
    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        for (const auto& handler : std::vector(_handlers)) {
            if (handler->owner) Guard(handler->owner, [&] { handler->callback(args...); });
        }
    }

private:
    struct Handler {
        Ref<const Entity> owner;
        std::string key;
        Callback callback;
    };

    void Add(const Entity& owner, std::string key, Callback callback) {
        if (!callback) return;
        // Sweeping only before the list grows keeps a thousand subscriptions linear.
        if (_handlers.size() == _handlers.capacity()) {
            std::erase_if(_handlers, [](const auto& each) { return !each->owner; });
        }
        _handlers.emplace_back(new Handler{&owner, std::move(key), std::move(callback)});
    }

    std::vector<std::shared_ptr<const Handler>> _handlers;
};

}  // namespace engine
