#pragma once

namespace mimsy {

class CharacterView;

/// A component of an item that a character uses up once the item is dropped on it and taken in hand: food is eaten,
/// and a full glass drunk. The character's ear on the action bus tells it; the item does the rest.
class IConsumable {
public:
    /// Right after `character` took the item in hand from a drop.
    virtual void OnTakenInHand(CharacterView& character) = 0;
    /// The character is picked up while it is busy with the item in its hand.
    virtual void OnHolderPickedUp() {}

protected:
    ~IConsumable() = default;
};

}  // namespace mimsy
