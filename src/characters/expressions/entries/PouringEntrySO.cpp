/*
 * Turns pouring from a held jug on and off, with one record in _pouring for each character that
 * pours, so a single entry can serve several characters at once. Play stops whatever the character
 * was pouring, and starts anew unless it was the same item. A hook on the detach event also stops
 * it. Subclasses find the component that pours and turn on and off into its own calls.
 */
#include "characters/expressions/entries/PouringEntrySO.h"

#include <algorithm>

#include "characters/expressions/entries/HeldItemSteps.h"
#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "houses/views/ItemView.h"
#include "items/drinks/CoffeeItemController.h"
#include "items/drinks/LiquidDropHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PouringEntrySO);
ENGINE_REGISTER(DropLiquidEntrySO);
ENGINE_REGISTER(ServeCoffeeEntrySO);

void PouringEntrySO::Describe(Schema<PouringEntrySO>& schema) {
    schema.Extends<ExpressionMenuEntrySO>().Field("pictureAnimation", &PouringEntrySO::pictureAnimation);
}

void PouringEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, false, "No object held by character to Animate.");
    if (!item) return;
    const Ref<Component> pourer = FindPourer(*item);
    if (!pourer) return;
    const bool wasPouring = IsPouring(character);
    Log::Info("Pouring liquid: {}", wasPouring);
    // What poured before may be another jug, which the character has swapped since.
    const auto mine = FindOf(character);
    // Settled before StopPouring, which erases the record and leaves `mine` invalid. Choosing the
    // entry with jug A pours, and choosing it again with A only stops. If A is still on record
    // when jug B is in the hand, A stops and B starts.
    const bool sameJug = mine != _pouring.end() && mine->item == item;
    StopPouring(character);
    if (sameJug) return;

    Pour(*pourer, true);
    _pouring.push_back({&character, item, pourer});
    Hook(character);
}

bool PouringEntrySO::IsPouring(const CharacterView& character) const {
    return std::ranges::any_of(_pouring, [&](const Pouring& each) { return each.character == &character; });
}

std::vector<PouringEntrySO::Pouring>::iterator PouringEntrySO::FindOf(const CharacterView& character) {
    return std::ranges::find_if(_pouring, [&](const Pouring& each) { return each.character == &character; });
}

void PouringEntrySO::StopPouring(const CharacterView& character) {
    const auto mine = FindOf(character);
    // The hook can outlast the pouring, as when a second choice has stopped it. A later release
    // then finds no record and does nothing.
    if (mine == _pouring.end()) return;
    // The record can remain after its pourer is gone, so the pourer is checked while the record is
    // erased either way.
    if (mine->pourer) Pour(*mine->pourer, false);
    _pouring.erase(mine);
    // Whoever else poured and is gone since leaves nothing behind.
    std::erase_if(_pouring, [](const Pouring& each) { return !each.character; });
}

void PouringEntrySO::Hook(CharacterView& character) {
    const Ref<CharacterView> who = &character;
    // Drops the earlier hook, so that a character has one from this entry however often it pours.
    character.OnDeattachObject.UnsubscribeAll(*this);
    // The released item is ignored: what to stop comes from the character's own record.
    character.OnDeattachObject.Subscribe(*this, [this, who](const Ref<ItemView>&) {
        if (!who) return;
        who->OnDeattachObject.UnsubscribeAll(*this);
        StopPouring(*who);
    });
}

Ref<Component> DropLiquidEntrySO::FindPourer(ItemView& item) const {
    const auto pourer = item.GetComponent<LiquidDropHandler>();
    if (!pourer) Log::Warning("Missing Liquid Drop Handler Script");
    return pourer;
}

void DropLiquidEntrySO::Pour(Component& pourer, bool on) const {
    // The cast relies on being given what this class's FindPourer returned. It checks nothing at
    // run time, so a change of component type there has to be made here too.
    auto& jug = static_cast<LiquidDropHandler&>(pourer);
    if (on) {
        jug.DropLiquid();
    } else {
        jug.StopDropLiquid();
    }
}

Ref<Component> ServeCoffeeEntrySO::FindPourer(ItemView& item) const {
    const auto pourer = item.GetComponent<CoffeeItemController>();
    if (!pourer) Log::Warning("Missing Coffe Item Controller Script");
    return pourer;
}

void ServeCoffeeEntrySO::Pour(Component& pourer, bool on) const {
    // Tied to the type that FindPourer above looks for, in the same way as in DropLiquidEntrySO.
    auto& jug = static_cast<CoffeeItemController&>(pourer);
    if (on) {
        jug.ServeCoffee();
    } else {
        jug.StopServingCoffee();
    }
}

}  // namespace mimsy
