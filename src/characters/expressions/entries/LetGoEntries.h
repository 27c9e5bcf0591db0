#pragma once

#include <string>

#include "characters/expressions/ExpressionMenuEntrySO.h"

namespace engine {
class AudioClip;
class Rig;
}  // namespace engine

namespace mimsy {

class ItemView;

/// Lets go of what the hand holds where it is, as a finger would: a balloon floats up, anything else falls.
class DropFloatingObjectEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<DropFloatingObjectEntrySO>& schema);

    void Play(CharacterView& character) override;
    bool ClosesMenu() const override { return true; }
    std::string PictureAnimation() const override { return animationName; }

    engine::Ref<engine::Rig> skeletonDataAsset;
    /// Played once as it lets go; nothing but idling when empty.
    std::string animationName;
};

/// Throws what the hand holds along an arc to the right. With a crash sound it breaks as it lands, and is gone from
/// the house; otherwise it is put down where it lands.
class ThrowHeldObjectEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<ThrowHeldObjectEntrySO>& schema);

    void Play(CharacterView& character) override;
    bool ClosesMenu() const override { return true; }
    std::string PictureAnimation() const override { return animationName; }

    float arcHeight = 2.5f;
    float throwDistance = 5;
    float throwDuration = 0.75f;
    float minimumFloorY = -1.4f;
    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string animationName;
    engine::Ref<engine::AudioClip> _throwSFX;
    engine::Ref<engine::AudioClip> _crashSFX;

private:
    /// A throw that breaks: the crash, and the item is gone from the house and its save.
    static void OnCompleteThrowAnimation(ItemView& item, const engine::Ref<engine::AudioClip>& crash);
};

}  // namespace mimsy
