#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Puppet;
}  // namespace engine

namespace mimsy {

class CharacterView;
class ItemView;

// The steps that the entries which use a held item have in common.

/// What the character holds in its hand, or empty. A character that holds nothing at all is left alone; one that
/// holds something, but not in the hand, is told why with `warning`. With `showing`, whatever an earlier entry hid
/// comes back into sight first.
engine::Ref<ItemView> TakeHeldItem(CharacterView& character, bool showing, std::string_view warning);

/// Puts the item's grip back on the hand, upright, as it was when it was taken.
void Straighten(ItemView& item);

/// Lets go of what the hands hold, where it is: the caller decides what becomes of it.
void ReleaseHands(CharacterView& character, bool setIdleAnimation);

/// Plays `animation` once on the body, and idles after it; with an empty name, the body only idles.
void PlayOnceThenIdle(engine::Puppet& body, const std::string& animation);

/// Takes an item that the character used up out of the house and its save, at once.
void UseUp(ItemView& item);

/// Runs `then` after `seconds` of real time, unless the character is gone by then.
void AfterFor(CharacterView& character, float seconds, std::function<void()> then);

/// Plays a clip of effects, once; while they are muted it makes no sound at all. An empty clip plays nothing.
void PlayEffect(const engine::Ref<engine::AudioClip>& clip);

/// The character's own body, or empty.
engine::Ref<engine::Puppet> BodyOf(const CharacterView& character);

}  // namespace mimsy
