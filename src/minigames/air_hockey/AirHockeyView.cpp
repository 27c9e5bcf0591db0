/*
 * Stages the table for the controller, which awaits its routines in turn: `SetToInitialPosition`
 * glides everything into place, `StartPoint` opens play, `StopPoint` closes it, and `Goal` plays
 * the reactions. `_isPlaying` ties them together: it gates the paddles' updates here, and the
 * controller reads it to decide whether a goal counts. Between points the paddles and the puck are
 * moved by tweens, so the puck's body is switched off meanwhile and the child's paddle is
 * synchronized afterwards.
 */
#include "minigames/air_hockey/AirHockeyView.h"

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Body.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/air_hockey/AIPaddle.h"
#include "minigames/air_hockey/AirHockeyUserPaddle.h"
#include "minigames/kit/Audience.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(AirHockeyView);

namespace {

constexpr auto kWin = "Common/win", kLose = "Common/lose", kIdle = "Common/idle";

void Say(Voice::ExpressionType line) { Voice::Say(line, Voice::CharacterID::PUPCAKE); }

}  // namespace

void AirHockeyView::Describe(Schema<AirHockeyView>& schema) {
    schema.Extends<GameView>()
        .Required("_computerPaddle", &AirHockeyView::_computerPaddle)
        .Required("_userPaddle", &AirHockeyView::_userPaddle)
        .Required("_ball", &AirHockeyView::_ball)
        .Required("_userThrowInPosition", &AirHockeyView::_userThrowInPosition)
        .Required("_computerThrowInPosition", &AirHockeyView::_computerThrowInPosition)
        .Required("_userScoreTransform", &AirHockeyView::_userScoreTransform)
        .Required("_SFXWhistle", &AirHockeyView::_SFXWhistle)
        .Required("_SFXGoal", &AirHockeyView::_SFXGoal)
        .Shown("IsPlaying", &AirHockeyView::_isPlaying)
        .Required("characterTransform", &AirHockeyView::characterTransform)
        .Field("characterDistanceToMove", &AirHockeyView::characterDistanceToMove)
        .Field("characterTimeToGoIn", &AirHockeyView::characterTimeToGoIn)
        .Field("characterTimeToGoOut", &AirHockeyView::characterTimeToGoOut)
        .Required("_characterPicture", &AirHockeyView::_characterPicture)
        .Field("_rivals", &AirHockeyView::_rivals);
}

// These calls are what drives the paddles' `MakeUpdate`, so outside a point they neither follow
// the puck, read the pointer nor measure their velocity.
void AirHockeyView::OnUpdate() {
    if (!_isPlaying) return;
    _computerPaddle->MakeUpdate();
    _userPaddle->MakeUpdate();
}

Vec2 AirHockeyView::ThrowInPosition(AirHockeyTurn turn) const {
    return Vec2((turn == AirHockeyTurn::COMPUTER ? _computerThrowInPosition : _userThrowInPosition)->Position());
}

Vec2 AirHockeyView::GetPlayerPosition() const { return Vec2(_userPaddle->GetObject().Position()); }

Routine AirHockeyView::SetToInitialPosition(AirHockeyTurn turn) {
    // Ends a drag first, since the child's paddle would otherwise keep moving its body to the
    // drag's target during the glide. After a goal the point is already stopped, and stopping it
    // again changes nothing.
    StopPoint();
    for (AirHockeyPaddle* paddle :
         {static_cast<AirHockeyPaddle*>(_computerPaddle.Get()), static_cast<AirHockeyPaddle*>(_userPaddle.Get())}) {
        tween::KillAll(paddle->GetObject());
        tween::Move(*this, paddle->GetObject(), paddle->InitialPosition(), kThrowInSeconds).Ease(Ease::InOutQuad);
    }
    const Ref<Body> puck = _ball->GetComponent<Body>();
    puck->Stop();
    // With the body off, physics does not pull against the tween, and the puck's own speed cap
    // skips its step.
    puck->SetEnabled(false);
    tween::KillAll(*_ball);
    tween::Move(*this, *_ball, ThrowInPosition(turn), kThrowInSeconds).Ease(Ease::InOutQuad);
    // All three glides last this long, so one wait covers them.
    co_await Seconds(kThrowInSeconds);
    // The tween moved the paddle's object; its body and drag target must take over the new
    // position before play starts, or they would still refer to the old one.
    _userPaddle->KillTweensAndSync();
    puck->SetEnabled(true);
}

void AirHockeyView::StopPoint() {
    _isPlaying = false;
    _userPaddle->CancelDrag();
}

Routine AirHockeyView::Goal(AirHockeyTurn scorer) {
    // `scorer` is the side that throws in next, so COMPUTER here means that the computer conceded.
    const bool childScored = scorer == AirHockeyTurn::COMPUTER;
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_SFXGoal, false);
    const Ref<FXManager> fx = FXManager::Get();
    if (childScored) {
        fx->ExtendedGameGoodStepFX(Vec2(_userScoreTransform->Position()));
    } else {
        fx->ExtendedGameBadStepFX(false, true, true);
    }
    _characterPicture->Play(0, childScored ? kWin : kLose);
    // Queued behind the reaction, so the friend goes back to idling when it ends.
    _characterPicture->Queue(0, kIdle, /*loop=*/true);
    // The rivals get the opposite animation: they lose when the child scores.
    Audience(_rivals).React(childScored ? kLose : kWin, kIdle);
    // Both moves are relative and cancel out, 3 in and 3 back by default, so the friend ends where
    // it began. That needs the first to finish before the second starts: `characterTimeToGoIn`
    // should stay below `kCheerSeconds`, as 0.2 s against 1 s does.
    tween::MoveY(*this, *characterTransform, characterDistanceToMove, characterTimeToGoIn)
        .Relative()
        .Ease(Ease::InQuad);
    Say(childScored ? Voice::ExpressionType::WIN : Voice::ExpressionType::LOSE);
    co_await Seconds(kCheerSeconds);
    tween::MoveY(*this, *characterTransform, -characterDistanceToMove, characterTimeToGoOut)
        .Relative()
        .Ease(Ease::InQuad);
    // Matches the default `characterTimeToGoOut` of 0.5 s, so the friend is gone before the
    // controller carries on. A longer time out needs a longer wait here.
    co_await Seconds(kAfterCheerSeconds);
    co_await NextFrame();
}

// To be called once `SetToInitialPosition` has finished, when the puck's body is on again. Without
// an audio manager the point starts silently.
void AirHockeyView::StartPoint() {
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_SFXWhistle, false);
    _isPlaying = true;
}

}  // namespace mimsy
