#pragma once

#include <string>

#include "characters/expressions/ExpressionMenuEntrySO.h"

namespace engine {
class AudioClip;
class Rig;
}  // namespace engine

namespace mimsy {

class ItemModelData;
class ItemView;

/// Eats the food in the hand, as if it had just been given.
class EatFoodAnimationEntrySO : public ExpressionMenuEntrySO {
public:
    EatFoodAnimationEntrySO() { pictureAt = 0.4f; }
    static void Describe(engine::Schema<EatFoodAnimationEntrySO>& schema);

    void Play(CharacterView& character) override;
    std::string PictureAnimation() const override { return pictureAnimation; }

    std::string pictureAnimation = "Props/eat_loop";
};

/// Uses up what the hand holds: the character plays its move, the item shrinks away after `_hideItemDelay` with
/// `_removeSFX`, and is gone from the house and the save after `_removeItemDelay`.
class RemoveObjectAndAnimateEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<RemoveObjectAndAnimateEntrySO>& schema);

    void Play(CharacterView& character) override;
    bool ClosesMenu() const override { return true; }
    std::string PictureAnimation() const override { return animationName; }

    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string animationName;
    float _hideItemDelay = 0.3f;
    float _removeItemDelay = 1;
    /// Played once by the item itself, when it has a rig.
    std::string _heldItemAnimation;
    /// Heard as the item vanishes; may be empty.
    engine::Ref<engine::AudioClip> _removeSFX;
};

/// Blows up the empty balloon in the hand: a new balloon takes its place with `_inflateSFX`, swells, and is let go to
/// float.
class InflateBalloonEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<InflateBalloonEntrySO>& schema);

    void Play(CharacterView& character) override;
    bool ClosesMenu() const override { return true; }
    std::string PictureAnimation() const override { return animationName; }

    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string animationName;
    float _removeItemDelay = 0.3f;
    float _dropItemDelay = 0.5f;
    engine::Ref<ItemModelData> _inflatedBalloon;
    std::string _inflateAnimationName = "inflate";
    /// Heard as the new balloon comes into the hand; may be empty.
    engine::Ref<engine::AudioClip> _inflateSFX;

private:
    /// The new balloon comes in a later frame, in place of `empty` if the character still holds it then.
    void Generate(engine::Ref<ItemModelData> data, CharacterView& character, engine::Ref<ItemView> empty) const;
    void OnInstanceSuccess(ItemView& balloon, CharacterView& character, const engine::Ref<ItemView>& empty) const;
};

}  // namespace mimsy
