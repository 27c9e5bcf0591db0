/*
 * Switches a shower's water animation and looping sound together, and only while the door is
 * reported open. SetOpen changes nothing but the flag, so water already running goes on when the
 * door shuts.
 */
#include "items/bathroom/ShowerWithDoor.h"

#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ShowerWithDoor);

void ShowerWithDoor::Describe(Schema<ShowerWithDoor>& schema) {
    schema.Extends<Component>()
        .Shown("_isOpen", &ShowerWithDoor::_isOpen)
        .Shown("_isShowerOn", &ShowerWithDoor::_isShowerOn)
        .Required("_showerOnAnimation", &ShowerWithDoor::_showerOnAnimation)
        .Required("_showerOffAnimation", &ShowerWithDoor::_showerOffAnimation)
        .Field("_waterSound", &ShowerWithDoor::_waterSound)
        .Operation("SetOpen", &ShowerWithDoor::SetOpen)
        .Operation("ToggleShower", &ShowerWithDoor::ToggleShower);
}

void ShowerWithDoor::OnValidate() {
    CheckAnimationOf(*this, _showerOnAnimation);
    CheckAnimationOf(*this, _showerOffAnimation);
}

// Until this has run, ToggleShower finds no skeleton and does nothing.
void ShowerWithDoor::OnStart() { _skeleton = &SkeletonOf(*this); }

void ShowerWithDoor::OnDisable() { _water.Stop(); }

void ShowerWithDoor::ToggleShower() {
    if (!_isOpen || !_skeleton) return;
    // Chosen from the state before the flip: with the shower off it plays the on animation. Both
    // loop, so the track holds its look until the next toggle.
    _skeleton->Play(kWaterTrack, _isShowerOn ? _showerOffAnimation : _showerOnAnimation, /*loop=*/true);
    _isShowerOn = !_isShowerOn;
    if (_isShowerOn) {
        _water.StartAt(_waterSound, Vec2(GetObject().Position()));
    } else {
        _water.Stop();
    }
}

}  // namespace mimsy
