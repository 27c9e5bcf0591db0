/*
 * Takes a friend from its starting point through the tap, the walk and the reaction at the end. A
 * tap goes to the control, which sets the walks going through its view; a finished walk reports
 * back to the control, which judges the round. The collider doubles as the record of whether the
 * friend can be picked: the walk switches it off and ResetCharacter switches it on again. Init has
 * to come before a walk, since the arrival is reported through the control it stores.
 */
#include "minigames/shortest_path/ShortestPathCharacter.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "minigames/shortest_path/ShortestPathControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ShortestPathCharacter);

void ShortestPathCharacter::Describe(Schema<ShortestPathCharacter>& schema) {
    schema.Field("CharacterID", &ShortestPathCharacter::CharacterID)
        .Required("_skeleton", &ShortestPathCharacter::_skeleton)
        .Required("_walkAnimation", &ShortestPathCharacter::_walkAnimation)
        .Required("_idleAnimation", &ShortestPathCharacter::_idleAnimation)
        .Required("_winAnimation", &ShortestPathCharacter::_winAnimation)
        .Required("_looseAnimation", &ShortestPathCharacter::_looseAnimation)
        .Field("_tapSFX", &ShortestPathCharacter::_tapSFX);
}

void ShortestPathCharacter::OnValidate() {
    for (const std::string* name : {&_walkAnimation, &_idleAnimation, &_winAnimation, &_looseAnimation})
        _skeleton->Rig()->CheckAnimation(*name);
    // Resetting, walking and TakesTaps use the collider without a null check, so a friend without
    // one is refused here.
    if (!GetComponent<Collider>()) throw ContentError("A friend on a path needs a collider to be tapped.");
}

void ShortestPathCharacter::OnCreate() { _collider = GetComponent<Collider>(); }

void ShortestPathCharacter::Init(Ref<ShortestPathControl> control, int id, Vec2 position) {
    _initialPosition = position;
    GetObject().SetLocalPosition(Vec3(position.x, position.y, 0));
    _shortestPathControl = control;
    _id = id;
    // Seeded from the path's id, so each friend has its own repeatable sequence. It has to be set
    // before ResetCharacter, whose idle already draws from it.
    _idlePhases = RandomStream(static_cast<std::uint64_t>(id) + 1);
    ResetCharacter();
}

void ShortestPathCharacter::ResetCharacter() {
    PlayIdleAnimation();
    _skeleton->SetFlipX(false);
    GetObject().SetLocalPosition(Vec3(_initialPosition.x, _initialPosition.y, 0));
    _collider->SetEnabled(true);
}

bool ShortestPathCharacter::TakesTaps() const { return _collider->IsEnabled(); }

void ShortestPathCharacter::OnColliderClick() {
    // Until Init has supplied a control there is nobody to tell, and the tap passes without a
    // sound.
    if (!_shortestPathControl) return;
    AudioManager::Get()->PlaySound(_tapSFX);
    _shortestPathControl->OnCharacterClick(_id, CharacterID);
}

Routine ShortestPathCharacter::StartWalkingAnimation(std::vector<Vec2> pathPoints, float walkingSpeed) {
    _collider->SetEnabled(false);
    _skeleton->Play(0, _walkAnimation, /*loop=*/true);
    Object& self = GetObject();
    // Moved a frame at a time by distance, so that every friend covers the same ground in the same time whatever the
    // bends, and the fewest cells always arrive first.
    for (const Vec2& point : pathPoints) {
        FaceTowards(point);
        // Each pass moves the friend by at most one frame's step. With 0.5 left and a step of 0.2,
        // it covers 0.4 of the gap and has 0.3 to go. A point no further than the step is set
        // exactly, so rounding cannot make the friend overshoot it. Past that test `left` is
        // greater than `step`, so the division is never by zero.
        for (;;) {
            const Vec2 at(self.LocalPosition());
            const float left = Distance(at, point);
            const float step = walkingSpeed * Time::Delta();
            if (left <= step) {
                self.SetLocalPosition(Vec3(point.x, point.y, 0));
                break;
            }
            const Vec2 next = at + (point - at) * (step / left);
            self.SetLocalPosition(Vec3(next.x, next.y, 0));
            co_await NextFrame();
        }
    }
    _skeleton->SetFlipX(false);
    _skeleton->Play(0, _idleAnimation, /*loop=*/true);
    // Reported after the idle is set: the control answers at once by stopping the walks and asking
    // for the finish animation, which a later Play on the same track would replace.
    _shortestPathControl->ArrivedToFinal(_id);
}

// Reads the friend's present position, so it has to be called before the move towards the point.
// Going from x = 2 to x = 1.5 gives -0.5 and flips the picture.
void ShortestPathCharacter::FaceTowards(Vec2 to) {
    const float across = to.x - GetObject().LocalPosition().x;
    // Up and down the friend keeps facing the way it went; back to the west it turns round.
    if (std::abs(across) > 0.01f) _skeleton->SetFlipX(across < 0);
}

void ShortestPathCharacter::PlayIdleAnimation() {
    tween::PauseAll(GetObject());
    const Ref<TrackEntry> entry = _skeleton->Play(0, _idleAnimation, /*loop=*/true);
    // Friends who stand side by side do not breathe in step.
    entry->SetTime(_idlePhases.Range(0.0f, entry->Duration()));
}

void ShortestPathCharacter::PlayWinAnimation() { PlayOnceThenIdle(_winAnimation); }

void ShortestPathCharacter::PlayLooseAnimation() { PlayOnceThenIdle(_looseAnimation); }

// The reaction plays once and the idle is queued behind it on the same track, so the friend does
// not freeze on the last frame. The flip is cleared because the walk may have left the friend
// turned round.
void ShortestPathCharacter::PlayOnceThenIdle(const std::string& animation) {
    tween::PauseAll(GetObject());
    _skeleton->SetFlipX(false);
    _skeleton->Play(0, animation);
    _skeleton->Queue(0, _idleAnimation, /*loop=*/true);
}

}  // namespace mimsy
