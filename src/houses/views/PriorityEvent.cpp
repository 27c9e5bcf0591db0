/*
 * Keeps its handlers in one list sorted by priority and walks it twice per invocation, first for
 * those that cannot be ignored and then for the rest. Add maintains the order that Invoke relies
 * on.
 */
#include "houses/views/PriorityEvent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mimsy {

void PriorityEvent::UnsubscribeAll(const engine::Entity& owner) {
    std::erase_if(_subscriptions, [&](const Subscription& each) { return each.owner == &owner; });
}

void PriorityEvent::Invoke() {
    // The list is copied here, once for both passes, so handlers may subscribe or unsubscribe
    // without upsetting the loops. A handler removed midway still runs if its owner lives.
    const auto run = [snapshot = _subscriptions](Ignorable group) {
        for (const Subscription& each : snapshot) {
            if (each.ignorable == group && each.owner) each.handler();
        }
    };
    run(Ignorable::No);
    // Read between the passes, so that the first can call off the second. The exchange stands on
    // the left of the `||` so that IgnoreOnce is used up even while IgnoreActions is set.
    const bool isIgnored = std::exchange(IgnoreOnce, false) || IgnoreActions;
    if (!isIgnored) run(Ignorable::Yes);
}

void PriorityEvent::Add(Subscription subscription) {
    if (!subscription.handler) throw std::invalid_argument("handler");
    std::erase_if(_subscriptions, [](const Subscription& each) { return !each.owner; });

    const auto runsBefore = [this](int a, int b) { return _higherPriorityFirst ? a > b : a < b; };
    // The place behind all equals: priority 1 added to 0, 1, 4 goes in just before the 4.
    const auto place =
        std::ranges::upper_bound(_subscriptions, subscription.priority, runsBefore, &Subscription::priority);
    _subscriptions.insert(place, std::move(subscription));
}

void PriorityEvent::Remove(const engine::Entity& owner, const std::string& key, int priority) {
    for (const Ignorable group : {Ignorable::Yes, Ignorable::No}) {
        const auto found = std::ranges::find_if(_subscriptions, [&](const Subscription& each) {
            return each.ignorable == group && each.priority == priority && each.owner == &owner && each.key == key;
        });
        if (found != _subscriptions.end()) _subscriptions.erase(found);
    }
}

}  // namespace mimsy
