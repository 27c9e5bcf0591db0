/*
 * Adds two separate ways of moving the door to the displaying appliance: one for an ingredient
 * that comes near, through SetDoorOpen, and a toggle that sets the animations itself.
 */
#include "items/cooking/MicrowaveCook.h"

#include "items/animated/ItemSkeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MicrowaveCook);

void MicrowaveCook::Describe(Schema<MicrowaveCook>& schema) {
    schema.Extends<DisplayingCook>()
        .Field("microWaveTrack", &MicrowaveCook::_microWaveTrack)
        .Required("_openAnimationName", &MicrowaveCook::_openAnimationName)
        .Required("_closeAnimationName", &MicrowaveCook::_closeAnimationName)
        .Operation("OpenDoor", &MicrowaveCook::OpenDoor)
        .Operation("CloseDoor", &MicrowaveCook::CloseDoor)
        .Operation("OpenCloseMicrowave", &MicrowaveCook::OpenCloseMicrowave);
}

void MicrowaveCook::OnValidate() {
    // The base checks the start, loop and finish names; the two below are required, so they are
    // checked even when empty.
    DisplayingCook::OnValidate();
    CheckAnimationOf(*this, _openAnimationName);
    CheckAnimationOf(*this, _closeAnimationName);
}

void MicrowaveCook::OpenDoor(Ref<Object> item) {
    if (IsIngredient(*item)) SetDoorOpen(true);
}

void MicrowaveCook::OpenCloseMicrowave() {
    // The state starts as closed, so the first call plays the opening animation.
    Play(_microWaveTrack, _open ? _closeAnimationName : _openAnimationName);
    _open = !_open;
}

Routine MicrowaveCook::PlayCookingAnimation() {
    // OpenCloseMicrowave uses the same track, so whichever sets its animation later replaces the
    // other's.
    co_await PlaySequence(_microWaveTrack);
    ClearPlaceToCook();
}

}  // namespace mimsy
