#pragma once

#include <functional>

namespace mimsy {

class ItemView;

/// How far an item is thrown sideways (to the right when positive), how high it rises, and for how long it flies.
struct Throw {
    float distance = 0;
    float height = 0;
    float seconds = 0;
};

/// Has an item that a character let go of hop aside, fall to the floor by `feetY`, and be put down there. A finger may
/// catch it on the way. The fall belongs to the item, so it outlives the character.
void TossToFloor(ItemView& item, float feetY);
/// The same, along a throw of one's own choosing: the item rises for the first 0.4 of the time, and falls for the rest.
/// Landed, it is put down, or given to `onLanded` when there is one (an item that breaks as it lands).
void ThrowToFloor(ItemView& item, float feetY, Throw path, std::function<void(ItemView&)> onLanded = {});

/// Where an item that a character standing or sitting at `feetY` lets go of comes to lie.
float LandingHeight(float feetY);

/// Puts the item down afresh from where it is, which also saves it.
void OnCompleteDropAnimation(ItemView& item);

}  // namespace mimsy
