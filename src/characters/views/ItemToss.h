#pragma once

namespace mimsy {

class ItemView;

/// Has an item that a character let go of hop aside, fall to the floor by `feetY`, and be put down there. A finger may
/// catch it on the way. The fall belongs to the item, so it outlives the character.
void TossToFloor(ItemView& item, float feetY);

/// Where an item that a character standing or sitting at `feetY` lets go of comes to lie.
float LandingHeight(float feetY);

/// Puts the item down afresh from where it is, which also saves it.
void OnCompleteDropAnimation(ItemView& item);

}  // namespace mimsy
