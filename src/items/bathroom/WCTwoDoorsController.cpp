/*
 * Runs a toilet cabinet whose two doors cover shelves, a seat and a bin. Moving the doors opens or
 * closes all of these with them and starts a short lock, during which presses on the doors, lid
 * and flush are ignored. The lid and the flush also need the doors open. Doors, lid and flush are
 * played through separate track constants on one skeleton, which is found at start.
 */
#include "items/bathroom/WCTwoDoorsController.h"

#include "characters/seating/CharacterActivityZone.h"
#include "engine/core/Routine.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/trash/TrashControl.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(WCTwoDoorsController);

namespace {

/// Opens or closes every group of the shelves or of the seat, which the doors cover alike.
void SetEveryGroup(auto& groups, bool open, auto... how) {
    // The extra arguments go unchanged to each call: the shelves are given none, and the seat is
    // given `animateChilds`.
    for (int group = 0; group < std::ssize(groups.SurfaceGroups()); ++group) {
        if (open) {
            groups.OpenSurfaceGroupByIndex(group, how...);
        } else {
            groups.CloseSurfaceGroupByIndex(group, how...);
        }
    }
}

}  // namespace

void WCTwoDoorsController::Describe(Schema<WCTwoDoorsController>& schema) {
    schema.Extends<Component>()
        .Field("_trashControl", &WCTwoDoorsController::_trashControl)
        .Field("_itemStorageHandler", &WCTwoDoorsController::_itemStorageHandler)
        .Field("_characterActivityZone", &WCTwoDoorsController::_characterActivityZone)
        .Required("_openDoorsAnimation", &WCTwoDoorsController::_openDoorsAnimation)
        .Required("_closeDoorsAnimation", &WCTwoDoorsController::_closeDoorsAnimation)
        .Required("_openWCAnimation", &WCTwoDoorsController::_openWCAnimation)
        .Required("_closeWCAnimation", &WCTwoDoorsController::_closeWCAnimation)
        .Required("_flushAnimation", &WCTwoDoorsController::_flushAnimation)
        .Shown("_isDoorOpen", &WCTwoDoorsController::_isDoorOpen)
        .Shown("_isWCOpen", &WCTwoDoorsController::_isWCOpen)
        .Shown("_isAnimating", &WCTwoDoorsController::_isAnimating)
        .Operation("OpenDoors", &WCTwoDoorsController::OpenDoors)
        .Operation("CloseDoors", &WCTwoDoorsController::CloseDoors)
        .Operation("OnClickWC", &WCTwoDoorsController::OnClickWC)
        .Operation("OpenWC", &WCTwoDoorsController::OpenWC)
        .Operation("CloseWC", &WCTwoDoorsController::CloseWC)
        .Operation("OnFlush", &WCTwoDoorsController::OnFlush);
}

void WCTwoDoorsController::OnValidate() {
    for (const std::string& animation :
         {_openDoorsAnimation, _closeDoorsAnimation, _openWCAnimation, _closeWCAnimation, _flushAnimation}) {
        CheckAnimationOf(*this, animation);
    }
}

void WCTwoDoorsController::OnStart() {
    _skeleton = &SkeletonOf(*this);
    // References set in content win, and only empty ones are looked up. The storage and the seat
    // must be on this very object to be found, and any of the three may stay empty.
    if (!_trashControl) _trashControl = FindOwn<TrashControl>(GetObject());
    if (!_itemStorageHandler) _itemStorageHandler = GetComponent<ItemStorageHandler>();
    if (!_characterActivityZone) _characterActivityZone = GetComponent<CharacterActivityZone>();
    // The doors start closed, so the bin behind them must not take anything yet.
    EnableBin(false);
}

void WCTwoDoorsController::OpenDoors() {
    // A call that asks for the state the doors are already in does nothing, so it neither replays
    // the animation nor restarts the lock.
    if (!_isAnimating && !_isDoorOpen) SetDoors(true);
}

void WCTwoDoorsController::CloseDoors() {
    if (!_isAnimating && _isDoorOpen) SetDoors(false);
}

// Does the move without checking the lock or the present state, which is left to OpenDoors and
// CloseDoors. The lid's flag is not touched, so it carries over while the doors are shut.
void WCTwoDoorsController::SetDoors(bool open) {
    // Open doors stand out beside the cabinet, where a tap closes them.
    RefitAfter(_skeleton->Play(kDoorTrack, open ? _openDoorsAnimation : _closeDoorsAnimation),
               GetComponent<SkeletonCollisionResizerHandler>());
    if (_itemStorageHandler) SetEveryGroup(*_itemStorageHandler, open);
    if (_characterActivityZone) SetEveryGroup(*_characterActivityZone, open, /*animateChilds=*/true);
    // Changes at once and not when the animation ends; until then it is the lock that holds back
    // the lid and the flush.
    _isDoorOpen = open;
    EnableBin(open);
    _isAnimating = true;
    // The lock ends after a fixed time, whatever the length of the door animation. One timer at a
    // time is enough, as no new move can begin through OpenDoors or CloseDoors while it runs.
    After(*this, UnscaledSeconds(kLockSeconds), [this] { _isAnimating = false; });
}

void WCTwoDoorsController::EnableBin(bool enable) const {
    // An item without a bin is allowed.
    if (_trashControl) _trashControl->Enabled = enable;
}

void WCTwoDoorsController::OnClickWC() {
    // Applies to presses only: OpenWC and CloseWC, when called directly, check neither the doors
    // nor the lock.
    if (!_isDoorOpen || _isAnimating) return;
    if (_isWCOpen) {
        CloseWC();
    } else {
        OpenWC();
    }
}

void WCTwoDoorsController::OpenWC() {
    _skeleton->Play(kLidTrack, _openWCAnimation);
    _isWCOpen = !_isWCOpen;
}

void WCTwoDoorsController::CloseWC() {
    _skeleton->Play(kLidTrack, _closeWCAnimation);
    _isWCOpen = !_isWCOpen;
}

void WCTwoDoorsController::OnFlush() {
    // The flush keeps no state, so each press that gets through plays it again, whether the lid is
    // up or down.
    if (_isDoorOpen && !_isAnimating) _skeleton->Play(kFlushTrack, _flushAnimation);
}

}  // namespace mimsy
