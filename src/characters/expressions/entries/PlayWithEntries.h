#pragma once

#include <string>

#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "engine/core/Math.h"

namespace engine {
class Rig;
}

namespace mimsy {

class ItemView;
class ViewInputHandler;

/// Plays the instrument in the hand, and stops at the next choice of it: the radios fall silent, the character and
/// the instrument play together, and both idle again after.
class InstrumentAnimationObjectSO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<InstrumentAnimationObjectSO>& schema);

    void Play(CharacterView& character) override;
    std::string PictureAnimation() const override { return _characterAnimationName; }

    engine::Ref<engine::Rig> _characterSkeletonDataAsset;
    std::string _characterAnimationName;
    std::string _characterIdleAnimationName = "Common/idle";
    engine::Ref<engine::Rig> _objectSkeletonDataAsset;
    std::string _objectAnimationName;
    std::string _objectIdleAnimationName = "idle";
    /// Held to be played, the instrument is turned and moved from where the hand holds it.
    bool _useCustomRotationAndPosition = true;
    float _customRotation = 0;
    engine::Vec3 _pivotOffset{};

private:
    void Hook(CharacterView& character);
    void Unhook(CharacterView& character);
    /// The instrument as it is held at rest.
    void Rest(ItemView& instrument, bool position) const;

    engine::Ref<CharacterView> _characterView;
    engine::Ref<ViewInputHandler> _inputHandler;
};

/// Loops a move with what the hand holds, and idles again at the next choice of it.
class LoopAnimationObjectSO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<LoopAnimationObjectSO>& schema);

    void Play(CharacterView& character) override;
    bool ClosesMenu() const override { return true; }
    std::string PictureAnimation() const override { return animationName; }

    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string animationName;
    std::string idleAnimationName = "Common/idle";
    bool _resetRotation = false;
};

/// Takes a photo with the camera in the hand: the character raises it, and it clicks and flashes.
class TakePhotoEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<TakePhotoEntrySO>& schema);

    void Play(CharacterView& character) override;
    std::string PictureAnimation() const override { return _animationName; }

    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string _animationName;
    std::string _idleAnimationName = "Common/idle";
    float _delayBeforePhoto = 0.5f;
};

/// Dresses the character in one of its skins, which its record keeps.
class SkinEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<SkinEntrySO>& schema);

    void Play(CharacterView& character) override;
    EntryPicture PoseAsPicture(engine::Puppet& picture) const override;

    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string skinName;
};

}  // namespace mimsy
