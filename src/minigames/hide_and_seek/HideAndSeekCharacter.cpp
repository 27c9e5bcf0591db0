/*
 * Moves and animates the character through a round: a jump to a spot, a duck, optional peeks, and
 * a reveal. The timed methods are routines that the caller awaits one after another. Ducking,
 * revealing and peeking share one scaling tween, and they switch the skeleton's child object on
 * and off while the component's own object stays active.
 */
#include "minigames/hide_and_seek/HideAndSeekCharacter.h"

#include "app/audio/AudioManager.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HideAndSeekCharacter);

namespace {
/// World units a second over the ground.
constexpr float kJumpSpeed = 6;
constexpr float kJumpHeight = 2;
constexpr float kDuckSeconds = 0.3f;
constexpr float kPeekRiseSeconds = 0.35f;
constexpr float kPeekHoldSeconds = 0.9f;
}  // namespace

void HideAndSeekCharacter::Describe(Schema<HideAndSeekCharacter>& schema) {
    schema.Extends<Component>()
        .Required("_skeleton", &HideAndSeekCharacter::_skeleton)
        .Field("_idleAnimation", &HideAndSeekCharacter::_idleAnimation)
        .Field("_runAnimation", &HideAndSeekCharacter::_runAnimation)
        .Field("_winAnimation", &HideAndSeekCharacter::_winAnimation)
        .Field("_looseAnimation", &HideAndSeekCharacter::_looseAnimation)
        .Field("_jumpSFX", &HideAndSeekCharacter::_jumpSFX)
        .Field("_peekSFX", &HideAndSeekCharacter::_peekSFX)
        .Field("_peekScale", &HideAndSeekCharacter::_peekScale)
        .Operation("Win", &HideAndSeekCharacter::Win)
        .Operation("Loose", &HideAndSeekCharacter::Loose);
}

// Looks up the four animation names in the rig, so a misspelt one shows at validation instead of
// in the middle of a game. Without a rig there is nothing to compare them with.
void HideAndSeekCharacter::OnValidate() {
    const Ref<Rig> rig = _skeleton->Rig();
    if (!rig) return;
    for (const std::string* name : {&_idleAnimation, &_runAnimation, &_winAnimation, &_looseAnimation}) {
        rig->CheckAnimation(*name);
    }
}

// Taken before any jump, as this is the spot that Reset returns him to.
void HideAndSeekCharacter::OnCreate() { _originalPosition = Vec2(GetObject().Position()); }

bool HideAndSeekCharacter::IsShown() const { return _skeleton->GetObject().IsActiveSelf(); }

void HideAndSeekCharacter::PlayLooping(const std::string& animation) { _skeleton->Play(0, animation, /*loop=*/true); }

// The tween before is killed first, otherwise two of them would write the same scale at once.
Tween HideAndSeekCharacter::ScaleTo(float scale, float seconds) {
    _scaling.Kill();
    _scaling = tween::Scale(*this, GetObject(), scale, seconds);
    return _scaling;
}

void HideAndSeekCharacter::Reset() {
    _scaling.Kill();
    _peeking = false;
    _skeleton->GetObject().SetActive(true);
    GetObject().SetLocalScale(1);
    GetObject().SetPosition(_originalPosition);
    PlayLooping(_idleAnimation);
}

void HideAndSeekCharacter::Win() { PlayLooping(_winAnimation); }

void HideAndSeekCharacter::Loose() { PlayLooping(_looseAnimation); }

Routine HideAndSeekCharacter::GoTo(Vec2 point) {
    // The time follows from the distance, so his ground speed is the same for near and far places:
    // 9 units at 6 a second take 1.5 seconds.
    const float seconds = Length(point - Vec2(GetObject().Position())) / kJumpSpeed;
    AudioManager::Get()->PlaySound(_jumpSFX);
    _skeleton->Play(0, _runAnimation, /*loop=*/false);
    tween::Jump(*this, GetObject(), Vec3(point, 0), kJumpHeight, seconds);
    co_await NextFrame();
    co_await Seconds(seconds);
    PlayLooping(_idleAnimation);
}

Routine HideAndSeekCharacter::Hide() {
    // A Peek that is stopped halfway does not reach its own last line, so the flag is cleared
    // here, and in Show too.
    _peeking = false;
    ScaleTo(0, kDuckSeconds);
    co_await Seconds(kDuckSeconds);
    // Switched off only after the duck has played, or he would vanish at once.
    _skeleton->GetObject().SetActive(false);
    co_await NextFrame();
}

Routine HideAndSeekCharacter::Show(bool isSolution) {
    _peeking = false;
    PlayLooping(isSolution ? _winAnimation : _looseAnimation);
    _skeleton->GetObject().SetActive(true);
    ScaleTo(1, kDuckSeconds);
    co_await Seconds(kDuckSeconds);
    co_await NextFrame();
}

Routine HideAndSeekCharacter::Peek() {
    _peeking = true;
    _skeleton->GetObject().SetActive(true);
    GetObject().SetLocalScale(0);
    AudioManager::Get()->PlaySound(_peekSFX);
    PlayLooping(_idleAnimation);
    // OutBack swings a little past the peek scale before it settles. Rise, hold and drop take 0.35
    // + 0.9 + 0.35 = 1.6 seconds.
    co_await ScaleTo(_peekScale, kPeekRiseSeconds).Ease(Ease::OutBack);
    co_await Seconds(kPeekHoldSeconds);
    co_await ScaleTo(0, kPeekRiseSeconds).Ease(Ease::InQuad);
    _skeleton->GetObject().SetActive(false);
    _peeking = false;
}

}  // namespace mimsy
