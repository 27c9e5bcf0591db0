#pragma once

#include <string>
#include <vector>

#include "houses/actions/ActionsHandlerBase.h"

namespace mimsy {

class SkeletonCollisionResizerHandler;

enum class ItemSkeletonAnimationMode { Sequencial, RandomAnimation };
ENGINE_ENUM(ItemSkeletonAnimationMode, Sequencial, RandomAnimation);

/// The base of the handlers that play an item's animations from a list. The first stands for the state that the item
/// starts in, so the first step plays the second. An index outside the list plays nothing, and no state is saved.
class AnimationListHandler : public ActionsHandlerBase {
public:
    static void Describe(engine::Schema<AnimationListHandler>& schema);

    void DoAction() override;
    void SetNextAnimation();
    /// Leaves `AnimationIndex` as it is.
    void SetAnimationByIndex(int index);
    /// Once, with no return to the animation before and no new touch outline.
    void TriggerOneTimeAnimation(int index);

    /// Where the steps have got to.
    int AnimationIndex() const { return _animationIndex; }
    void SetAnimationIndex(int index) { _animationIndex = index; }

protected:
    void OnValidate() override;
    virtual int OneTimeTrack() const { return _track; }

    int _track = 0;

private:
    bool IsListed(int index) const { return index >= 0 && index < std::ssize(_animations); }

    int _animationIndex = 0;
    ItemSkeletonAnimationMode _animationMode = ItemSkeletonAnimationMode::Sequencial;
    bool _loopAnimations = false;
    std::vector<std::string> _animations;
    /// After each animation, it goes back to what track 0 was playing.
    bool _resetWhenFinishingAnimation = false;
    engine::Ref<SkeletonCollisionResizerHandler> _resizer;
    /// What it is on its way back to, while it plays an animation that it will return from.
    std::string _restingAnimation;
    engine::Ref<engine::Entity> _excursion;
};

}  // namespace mimsy
