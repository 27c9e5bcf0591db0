#pragma once

#include <string>

#include "houses/behaviours/ItemBehaviour.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class AudioClip;
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace mimsy {

/// A gift. A tap opens it, once, with `_openAnimation`: what it holds pops out after `_appearDelayTime` and rides on
/// the rig's "ITEM" bone, while `_waitingTune` plays, until a child takes it. The empty gift then goes as soon as its
/// animation is over, in `_goneEffect`. What came out is saved as soon as it is out, in the gift's place: leave the
/// house before anyone takes it, and it is there at the next visit, and the gift is not.
class PresentHandler : public ItemBehaviour {
public:
    static void Describe(engine::Schema<PresentHandler>& schema);

    void OpenPresent();
    bool IsOpened() const { return _alreadyOpened; }

protected:
    void OnCreate() override;
    void OnValidate() override;
    void OnDisable() override;
    void OnTouched() override { OpenPresent(); }

private:
    engine::Routine DelayedItemAppear();
    void OnItemOut(engine::Ref<ItemView> item);
    engine::Routine AttachItemToBone(engine::Ref<ItemView> item);
    /// Keeps the middle of the item's touch outline on the bone.
    void FollowBone(ItemView& item);

    engine::Ref<engine::Skeleton> _skeletonAnimation;
    /// What it holds.
    engine::Ref<ItemModelData> _containingItem;
    float _appearDelayTime = 0.5f;
    std::string _openAnimation = "open";
    engine::Ref<engine::AudioClip> _waitingTune;
    /// Where the empty gift was, as it goes.
    engine::Ref<engine::Object> _goneEffect;

    bool _itemGrabbed = false;
    bool _alreadyOpened = false;
    engine::Vec3 _offsetFromPivotToCenter;
    engine::Ref<engine::TrackEntry> _opening;
    LoopingSound _tune;
};

}  // namespace mimsy
