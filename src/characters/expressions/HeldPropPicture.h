#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Puppet;
class Sprite;
}  // namespace engine

namespace mimsy {

class CharacterView;

/// What a character holds in its hand, as the buttons of its menu draw it: the item's picture where it lies on the
/// hand's bone, so that a friend posed for an entry holds its prop as it does in the room.
struct HeldPropPicture {
    /// Empty when the hand holds nothing, or nothing with a picture.
    static HeldPropPicture Of(const CharacterView& character);

    explicit operator bool() const { return static_cast<bool>(sprite); }

    /// Puts `prop`, a child of the portrait's object, into the portrait's hand as it is posed now. False, and `prop`
    /// left alone, when the portrait's rig lacks the hand's bone.
    bool PlaceIn(const engine::Puppet& portrait, engine::Image& prop) const;

    engine::Ref<engine::Sprite> sprite;
    std::string bone;
    /// In the frame of the bone: the middle of the picture, its size, and its turn from the bone's own.
    engine::Vec2 middle;
    engine::Vec2 size;
    float degrees = 0;
};

}  // namespace mimsy
