/*
 * Opens a gift through a chain of steps: the tap starts the animation, a delayed routine makes the
 * item, OnItemOut ties the two together, and a last routine carries the item on the bone until it
 * is dragged. _itemGrabbed links the drag to that routine, and _opening tells it when the
 * animation is over. The gift has to outlive its item's arrival, because its skeleton and its
 * routine do the carrying.
 */
#include "items/boxes/PresentHandler.h"

#include "app/catalogue/ItemModelData.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Colliders.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/views/ItemRenderingHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "items/animated/ItemSkeleton.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr std::string_view kItemBone = "ITEM";
/// About the middle of the empty box.
constexpr float kGoneEffectHeight = 0.35f;

}  // namespace

ENGINE_REGISTER(PresentHandler);

void PresentHandler::Describe(Schema<PresentHandler>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_containingItem", &PresentHandler::_containingItem)
        .Field("_appearDelayTime", &PresentHandler::_appearDelayTime)
        .Field("_openAnimation", &PresentHandler::_openAnimation)
        .Field("_waitingTune", &PresentHandler::_waitingTune)
        .Field("_goneEffect", &PresentHandler::_goneEffect)
        .Shown("_itemGrabbed", &PresentHandler::_itemGrabbed)
        .Shown("_alreadyOpened", &PresentHandler::_alreadyOpened)
        .Operation("OpenPresent", &PresentHandler::OpenPresent);
}

void PresentHandler::OnValidate() {
    CheckAnimationOf(*this, _openAnimation);
    if (!SkeletonOf(*this).HasBone(kItemBone)) throw ContentError("A gift's rig needs the bone ITEM to carry its gift");
}

void PresentHandler::OnCreate() {
    ItemBehaviour::OnCreate();
    _skeletonAnimation = &SkeletonOf(*this);
}

// Silences the loop however the gift goes, also when nobody has dragged the item.
void PresentHandler::OnDisable() { _tune.Stop(); }

void PresentHandler::OpenPresent() {
    if (_alreadyOpened) return;
    _alreadyOpened = true;
    PutOutOfReach();
    // The entry is kept so that AttachItemToBone can tell when the animation ends; an empty one
    // counts as ended.
    _opening = _skeletonAnimation->Play(0, _openAnimation);
    StartRoutine(DelayedItemAppear());
}

Routine PresentHandler::DelayedItemAppear() {
    co_await Seconds(_appearDelayTime);
    // Lingers keeps the gift in the scene, as the bone that the item rides on belongs to it.
    MakeInPlace(
        _containingItem->Prefab, [this](Ref<ItemView> item) { OnItemOut(item); }, ItemBehaviour::Leaving::Lingers);
}

void PresentHandler::OnItemOut(Ref<ItemView> item) {
    // It stays in front of the open gift, and leaves what the gift stood on.
    item->GetRenderingHandler()->SetAsChildrenView();
    Self().GetItemDropHandler()->LeaveStorage();
    // The first drag ends the carrying loop through the flag; otherwise FollowBone would pull the
    // item back to the bone each frame.
    item->InputHandler()->OnBeginDrag.Subscribe(*this, [this] {
        _itemGrabbed = true;
        _tune.Stop();
    });
    _tune.StartAt(_waitingTune, GetObject().Position());
    StartRoutine(AttachItemToBone(item));
}

void PresentHandler::FollowBone(ItemView& item) {
    Object& body = item.GetObject();
    const auto outline = item.GetComponent<PolygonCollider>();
    const Vec2 centre = outline ? outline->Bounds().Center() : Vec2(body.Position());
    _offsetFromPivotToCenter = Vec3(centre - Vec2(body.Position()), 0);
    // With the pivot at (2, 1) and the outline's middle at (2, 1.5) the offset is (0, 0.5); a bone
    // at (4, 3) then puts the pivot at (4, 2.5) and the middle right on the bone. Depth stays the
    // item's own. Without an outline the offset is zero and the pivot itself sits on the bone.
    body.SetPosition(Vec3(_skeletonAnimation->BonePosition(kItemBone), body.Position().z) - _offsetFromPivotToCenter);
}

Routine PresentHandler::AttachItemToBone(Ref<ItemView> item) {
    bool restSaved = false;
    // Also ends when the item is gone, so the empty gift does not wait for a drag that cannot
    // come.
    while (item && !_itemGrabbed) {
        FollowBone(*item);
        // Where the animation leaves it is where the next visit finds it.
        if (!restSaved && (!_opening || _opening->IsComplete()) && item->PersistenceHandler() &&
            !item->PersistencyDisabled()) {
            item->SaveCurrentState();
            restSaved = true;
        }
        co_await NextFrame();
    }
    while (_opening && !_opening->IsComplete()) co_await NextFrame();
    if (_goneEffect) Instantiate(_goneEffect, {.position = GetObject().Position() + Vec3(0, kGoneEffectHeight, 0)});
    GetObject().SetActive(false);
}

}  // namespace mimsy
