/*
 * Turns a finger's drag into steering for the crane. A press stores the gap between finger and
 * knob, and each physics step then moves the knob within its circle and passes strength and
 * direction to the controller. SetInitialPosition has to come before the first drag, since both
 * the clamp and the spring back use the rest it stores.
 */
#include "minigames/poster_maker/PosterMakerJoystick.h"

#include "app/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/poster_maker/PosterMakerControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerJoystick);

namespace {
// Offsets this short count as having no direction, so Steer does not divide by a length of zero.
constexpr float kStill = 0.00001f;

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }
}  // namespace

void PosterMakerJoystick::Describe(Schema<PosterMakerJoystick>& schema) {
    schema.Extends<Component>()
        .Field("_maxRadius", &PosterMakerJoystick::_maxRadius)
        .Required("_control", &PosterMakerJoystick::_control)
        .Field("_SFXArmMovement", &PosterMakerJoystick::_SFXArmMovement);
}

Vec2 PosterMakerJoystick::KnobOffset(Vec2 pointer, Vec2 dragOffset, Vec2 rest, float maxRadius) {
    return ClampLength(pointer - dragOffset - rest, maxRadius);
}

void PosterMakerJoystick::Enable(bool value) {
    _enabled = value;
    // A second finger may press the drop button while the first still steers: nothing else would stop the sound.
    if (!value) StopMovementSound();
}

void PosterMakerJoystick::SetInitialPosition() { _initialPosition = GetObject().Position(); }

void PosterMakerJoystick::OnColliderPress() {
    if (!_enabled) return;
    _isDragging = true;
    // Without this gap the knob would jump to the finger: pressed 0.2 right of its centre, it
    // stays put until the finger moves.
    _dragOffset = Vec3(PointerInWorld(), 0) - GetObject().Position();
}

void PosterMakerJoystick::OnColliderRelease() {
    // Not guarded by _enabled, so a knob disabled in mid-drag still returns and does not resume
    // steering when enabled again.
    GetObject().SetPosition(_initialPosition);
    _isDragging = false;
}

void PosterMakerJoystick::OnPhysicsStep() {
    if (!_enabled) return;
    if (_isDragging) {
        Steer();
    } else {
        StopMovementSound();
    }
}

void PosterMakerJoystick::OnDisable() { StopMovementSound(); }

void PosterMakerJoystick::Steer() {
    _control->OnDrag();
    const Vec2 offset = KnobOffset(PointerInWorld(), _dragOffset, _initialPosition, _maxRadius);
    GetObject().SetPosition(_initialPosition + Vec3(offset, 0));
    const float length = Length(offset);
    // Strength runs from 0 to 1: with a radius of 2, an offset of (0, 1) gives 0.5 and the
    // direction (0, 1).
    _control->JoystickMovement(length / _maxRadius, length <= kStill ? Vec2() : offset / length);
    if (!_asArmMovement || !_asArmMovement->IsPlaying()) {
        // Empty while the sounds are muted.
        _asArmMovement = AudioManager::Get()->PlaySoundAndGetSource(_SFXArmMovement, /*fadeIn=*/false, /*loop=*/true);
    }
}

void PosterMakerJoystick::StopMovementSound() {
    // Emptying the field first means that the calls from each idle physics step fade a sound only
    // once.
    if (const Ref<AudioSource> source = std::exchange(_asArmMovement, {})) AudioManager::Get()->FadeOut(source);
}

}  // namespace mimsy
