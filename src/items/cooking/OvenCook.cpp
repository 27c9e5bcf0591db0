/*
 * Keeps the oven's door in step across its animation, the animation index of its storage and the
 * storage's surface group. The index is the state that OpenDoor and CloseDoor test, so that
 * neither repeats a movement already made.
 */
#include "items/cooking/OvenCook.h"

#include "houses/storage/ItemStorageHandler.h"
#include "items/animated/MultiStorageSkeletonAnimationsHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kDoorGroup = 0;
constexpr int kClosed = 0;
constexpr int kOpen = 1;

}  // namespace

ENGINE_REGISTER(OvenCook);

void OvenCook::Describe(Schema<OvenCook>& schema) {
    schema.Extends<DisplayingCook>()
        .Required("multiStorage", &OvenCook::_multiStorage)
        .Required("itemStorage", &OvenCook::_itemStorage)
        .Operation("OpenDoor", &OvenCook::OpenDoor)
        .Operation("CloseDoor", &OvenCook::CloseDoor);
}

void OvenCook::OpenDoor(Ref<Object> item) {
    if (!IsIngredient(*item) || DoorState() != kClosed) return;
    Play(0, _finishAnimationName);
    MarkDoorOpen();
}

void OvenCook::CloseDoor() {
    if (DoorState() != kOpen) return;
    Play(0, _startAnimationName);
    DoorState() = kClosed;
    _itemStorage->CloseSurfaceGroupByIndex(kDoorGroup);
}

Routine OvenCook::PlayCookingAnimation() {
    co_await PlaySequence(0);
    // PlaySequence has just set the finish animation, which opens the door, so only the state and
    // the storage still have to follow.
    MarkDoorOpen();
    ClearPlaceToCook();
}

void OvenCook::MarkDoorOpen() {
    DoorState() = kOpen;
    _itemStorage->OpenSurfaceGroupByIndex(kDoorGroup);
}

// Returns a reference into the handler's own data, so assigning to it changes the index there and
// no second copy has to be kept in step.
int& OvenCook::DoorState() const { return _multiStorage->AnimationsByGroup().at(kDoorGroup).AnimationIndex; }

}  // namespace mimsy
