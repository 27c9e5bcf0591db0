#pragma once

#include "characters/panel/InventoryCharacterView.h"
#include "characters/views/CharacterView.h"
#include "engine/skeleton/Puppet.h"
#include "support/DrawerTest.h"

/// Steps for journeys with the cast in a house, with its drawer.
class CharacterTest : public DrawerTest {
protected:
    using Character = Ref<mimsy::CharacterView>;
    using Characters = mimsy::Characters;

    /// Standing there and saved, as if it had moved in earlier.
    Character MoveIn(Characters who, Vec2 position);
    /// Empty when it is not in the house.
    static Character The(Characters who);
    static engine::Puppet& BodyOf(const Character& character);
    /// The furniture that it sits on, or empty.
    static Item SeatOf(const Character& character);

    /// By touch: over the middle of the seat, and the middle of the body or of the head.
    void Seat(const Character& character, const Item& furniture);
    void Give(const Character& character, const Item& item);
    void PutOnHead(const Character& character, const Item& item);

    /// Taps the paw, and waits until the panel is still.
    void TapPaw();
    /// From left to right.
    static std::vector<Characters> Offered();
    static Ref<mimsy::InventoryCharacterView> IconOf(Characters who);
    /// Finger 0 pulls it out of the open panel, and stays down until Release.
    Character PullOut(Characters who);
    void WaitForLanding(const Character& character);
};
