/*
 * Runs a wash as a routine between two moves of the door. WashClothes takes the cloth away and
 * hands on only its model data; the routine lets the drum's contents ride on a bone, waits, opens
 * the door and makes a new item from that data. _isWashing spans the wait and blocks both the door
 * and a second wash, so it has to change at the right side of each door call.
 */
#include "items/bathroom/WashingMachine.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/actions/ActionsListener.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// After the door opens, before the drum lets go of what rode in it: the clean cloth is out by then.
constexpr float kSettleSeconds = 0.1f;

}  // namespace

ENGINE_REGISTER(WashingMachine);

void WashingMachine::Describe(Schema<WashingMachine>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_actionAnimation", &WashingMachine::_actionAnimation)
        .Required("_itemBone", &WashingMachine::_itemBone)
        .Field("_noOffsetAnimation", &WashingMachine::_noOffsetAnimation)
        .Shown("_isOpen", &WashingMachine::_isOpen)
        .Shown("_isWashing", &WashingMachine::_isWashing)
        .Operation("SetDoorState", &WashingMachine::SetDoorState)
        .Operation("OnClothesEnter", &WashingMachine::OnClothesEnter)
        .Operation("OnClothesExit", &WashingMachine::OnClothesExit)
        .Operation("OnClickCircle", &WashingMachine::OnClickCircle)
        .Operation("WashClothes", &WashingMachine::WashClothes);
}

void WashingMachine::OnValidate() {
    for (const char* door : {kDoorOpen, kDoorClose}) CheckAnimationOf(*this, door);
}

void WashingMachine::OnCreate() {
    ItemBehaviour::OnCreate();
    _skeletonAnimation = &SkeletonOf(*this);
    _itemStorageHandler = GetComponent<ItemStorageHandler>();
}

Ref<ActionsListener> WashingMachine::Listener() const { return GetComponent<ActionsListener>(); }

void WashingMachine::SetDoorState(bool open) {
    if (_isWashing) return;
    RefitAfter(_skeletonAnimation->Play(0, open ? kDoorOpen : kDoorClose),
               GetComponent<SkeletonCollisionResizerHandler>());
    _isOpen = open;
}

void WashingMachine::OnClothesEnter() {
    // Asks the track, not _isOpen, so a cloth passing over a door that already shows its opening
    // does not start the swing again.
    if (_skeletonAnimation->CurrentName(0) != kDoorOpen) SetDoorState(true);
}

void WashingMachine::OnClothesExit() { SetDoorState(false); }

void WashingMachine::OnClickCircle() { SetDoorState(!_isOpen); }

void WashingMachine::WashClothes(Ref<Object> cloth) {
    if (_isWashing || !cloth) return;
    const auto view = cloth->GetComponent<ItemView>();
    if (!view) return Log::Warning("[WashingMachine] {} is no item", cloth->Name());
    if (view->DropHandler()->IsTaken()) return;
    // Its drag's end has closed the door already, as the cloth left the machine's area.
    if (_isOpen) SetDoorState(false);
    // Raised only after the door is closed, because SetDoorState returns at once while it is set.
    _isWashing = true;
    SetTouchable(false);
    // Read before the view is taken away; the routine then needs nothing from the old cloth.
    const Ref<ItemModelData> kind = view->ItemModelData();
    TakeAway(*view);
    StartRoutine(Washing(kind));
}

float WashingMachine::WashSeconds() const {
    const float length =
        _skeletonAnimation->HasAnimation(_actionAnimation) ? _skeletonAnimation->DurationOf(_actionAnimation) : 0;
    // A 5 second animation gives a wait of 1.5 seconds, or the full 5 with _noOffsetAnimation. One
    // of 3 seconds would give -0.5 and is raised to 0, as is a missing animation, and the door
    // then opens without a wait.
    return std::max(0.0f, _noOffsetAnimation ? length : length - kEndOffset);
}

Routine WashingMachine::Washing(Ref<ItemModelData> kind) {
    const std::vector<Ref<ItemView>> riders = BoardDrum();
    if (_skeletonAnimation->HasAnimation(_actionAnimation)) _skeletonAnimation->Play(0, _actionAnimation);
    if (const float wait = WashSeconds(); wait > 0) co_await Seconds(wait);

    // Cleared before the door call below, which would otherwise be ignored and leave the machine
    // shut.
    _isWashing = false;
    SetTouchable(true);
    SetDoorState(true);
    MakeBeside(kind, GetObject().Position());
    co_await UnscaledSeconds(kSettleSeconds);
    LeaveDrum(riders);
}

std::vector<Ref<ItemView>> WashingMachine::BoardDrum() const {
    if (!_itemStorageHandler) return {};
    // Goes first because the loop below uses each stored item without a null test.
    _itemStorageHandler->CleanMissingStoredItems();
    // A copy, so moving the items to the bone cannot change the list while it is walked, and
    // LeaveDrum still knows who rode.
    std::vector<Ref<ItemView>> riders = _itemStorageHandler->StoredItems();
    for (const auto& item : riders) item->GetObject().SetParent(_itemBone);
    return riders;
}

void WashingMachine::LeaveDrum(const std::vector<Ref<ItemView>>& riders) const {
    if (!_itemStorageHandler) return;
    // They are the bone's children now, and the storage lists only its own: bring them home before it looks.
    for (const auto& item : riders) {
        // Passes over a rider that is gone or has found another parent during the wash; fetching
        // it back would pull it from its new place.
        if (!item || item->GetObject().Parent() != _itemBone) continue;
        Object& body = item->GetObject();
        body.SetParent(&GetObject());
        // Drops whatever turn the bone gave the item and lines it up with the machine.
        body.SetAngle(GetObject().Angle());
    }
    _itemStorageHandler->CleanMissingStoredItems();
    _itemStorageHandler->RefreshGroupVisibility();
}

}  // namespace mimsy
