/*
 * Places the figures in their lanes, turns progress from 0 to 1 into x positions, and runs the
 * watcher's phases and the lever. Initialize must come before the other calls that touch figures,
 * since it spawns the player and fills _enemyRenders, whose order is the rival index used later.
 * The counting and the looking phase share _phaseRoutine, and each reports its end through a
 * callback. The lever has two movers, a tween and direct angles, so each change kills the tween
 * first.
 */
#include "minigames/stop_and_go/StopGoView.h"

#include "app/effects/FXManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "minigames/stop_and_go/StopGoCharacterRender.h"

namespace mimsy {

using namespace engine;
using Expression = VoiceExpressionManager::ExpressionType;
using Voice = VoiceExpressionManager::CharacterID;

ENGINE_REGISTER(StopGoView);

namespace {

constexpr float kLeverPulledAngle = -40;
/// Each frame without a step, the lever goes this share of the way back.
constexpr float kLeverReturnShare = 0.1f;
constexpr float kLeverFlickSeconds = 0.1f;
/// A marker of the path hides a little before Mimsy reaches it, as she walks over it.
constexpr float kPathLineReach = 0.9f;
constexpr int kFrontRivalOrder = 10;

/// Angles read back in 0..360; the lever swings either side of 0.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

// _lever, _playerArrow and _handPosition may be absent and are checked where used. The prefabs,
// the points and the watcher's render are used unchecked, hence Required.
void StopGoView::Describe(Schema<StopGoView>& schema) {
    schema.Extends<GameView>()
        .Field("_handPosition", &StopGoView::_handPosition)
        .Required("playerPrefab", &StopGoView::_playerPrefab)
        .Required("enemyPrefab", &StopGoView::_enemyPrefab)
        .Field("enemySkeletons", &StopGoView::_enemySkeletons)
        .Field("enemyIds", &StopGoView::_enemyIds)
        .Required("observerRender", &StopGoView::_observerRender)
        .Field("_bird", &StopGoView::_bird)
        .Field("_lever", &StopGoView::_lever)
        .Field("_playerArrow", &StopGoView::_playerArrow)
        .Required("startPoint", &StopGoView::_startPoint)
        .Required("endPoint", &StopGoView::_endPoint)
        .Required("maxHeightPoint", &StopGoView::_maxHeightPoint)
        .Required("minHeightPoint", &StopGoView::_minHeightPoint)
        .Required("spawnArea", &StopGoView::_spawnArea)
        .Field("animationTime", &StopGoView::_animationTime)
        .Field("rivalAnimationTime", &StopGoView::_rivalAnimationTime)
        .Field("Spacing", &StopGoView::_spacing)
        .Field("pathLines", &StopGoView::_pathLines);
}

void StopGoView::Initialize(int numRivals) {
    _enemyRenders.clear();
    SpawnCharacters(numRivals);
    // The rest angle is kept signed, so that the way back is taken the short way round: 350 is
    // stored as -10.
    if (_lever) _leverStartRotation = SignedAngle(_lever->LocalAngle());
}

void StopGoView::StartGame() {
    if (_lever) _leverStartRotation = SignedAngle(_lever->LocalAngle());
    ActivatePlayerArrow(true);
}

void StopGoView::OnUpdate() {
    // No figure stands before Initialize has spawned one.
    if (!_playerRender) return;
    const float x = _playerRender->GetObject().Position().x;
    for (const Ref<Object>& line : _pathLines) {
        // Set from the position each frame, so the markers come back when Mimsy is sent back. A
        // marker at x = 5 shows while she is left of 4.1.
        if (line) line->SetActive(x < line->Position().x - kPathLineReach);
    }
}

void StopGoView::SpawnCharacters(int numRivals) {
    const float a = _minHeightPoint->Position().y;
    // The height is shared out among the rivals and the player, who takes the lowest lane. From 0
    // to 4 with 3 rivals the gap is 1 and the lanes lie at 0, 1, 2 and 3, so the top is not used.
    // The added 1 also keeps the divisor above zero without rivals.
    const float b = (_maxHeightPoint->Position().y - a) / static_cast<float>(numRivals + 1);
    const float left = _minHeightPoint->Position().x;

    _playerRender = Instantiate(_playerPrefab, Placement{.parent = _spawnArea, .position = Vec3(left, a, 0)});
    // The empty rig leaves the player with the one from her prefab.
    _playerRender->Initialize({}, Voice::MIMSY);
    for (int k = 0; k < numRivals; ++k) {
        // Each rival stands one unit further right than the one below it, the same stagger that
        // RivalStartX adds.
        const Vec3 at(left + _spacing + static_cast<float>(k), a + b * static_cast<float>(k + 1), 0);
        const Ref<StopGoCharacterRender> rival =
            Instantiate(_enemyPrefab, Placement{.parent = _spawnArea, .position = at});
        // The lists may be shorter than the number of rivals. Those beyond the end keep the
        // prefab's rig and get no voice of their own.
        const Ref<Rig> rig = k < std::ssize(_enemySkeletons) ? _enemySkeletons[k] : Ref<Rig>();
        const Voice voice = k < std::ssize(_enemyIds) ? _enemyIds[k] : Voice::NOTSET;
        rival->Initialize(rig, voice);
        // Further lanes are further back.
        rival->GetSkeleton()->SetOrder(kFrontRivalOrder - k);
        _enemyRenders.push_back(rival);
    }
}

void StopGoView::StartCounting(float duration, std::function<void()> onComplete) {
    _phaseRoutine.Restart(*this, RunPhase(_observerRender->StartCountingPhase(duration), std::move(onComplete)));
}

void StopGoView::TurnArround(float duration, std::function<void()> onComplete) {
    _phaseRoutine.Restart(*this, RunPhase(_observerRender->StartTurnArroundPhase(duration), std::move(onComplete)));
}

// Both parameters are taken by value, so they live in the coroutine's own frame while it is
// suspended; a reference could outlast the caller's object. The callback comes after the phase has
// run to its end, and it is what starts the next phase.
Routine StopGoView::RunPhase(Routine phase, std::function<void()> onComplete) {
    co_await std::move(phase);
    if (onComplete) onComplete();
}

void StopGoView::UpdatePlayerPosition(float progress, bool isOk) {
    const float from = _startPoint->Position().x;
    // From x = -6 to 6, a progress of 0.25 leads to -3. MoveTo replaces the tween of the step
    // before, so quick steps do not pile up.
    _playerRender->MoveTo(Lerp(from, _endPoint->Position().x, std::clamp(progress, 0.0f, 1.0f)), _animationTime);
    if (isOk) {
        _playerRender->PlayMove();
    } else {
        _playerRender->PlayCatched();
    }
}

// The offset makes progress 0 the rival's own place in the stagger, not the common start point.
float StopGoView::RivalStartX(int index) const {
    return _startPoint->Position().x + _spacing + static_cast<float>(index);
}

void StopGoView::UpdateRivalPosition(int index, float progress, bool isOk) {
    const Ref<StopGoCharacterRender>& rival = _enemyRenders.at(index);
    if (isOk) {
        rival->PlayMove();
    } else {
        rival->PlayCatched();
    }
    // All end at the same x, so a rival further right has less way to go per step. With the start
    // at 0, a spacing of 1 and the end at 11, rival 2 sets out from 3 and is at 7 when halfway.
    const float from = RivalStartX(index);
    const float to = Lerp(from, _endPoint->Position().x, std::clamp(progress, 0.0f, 1.0f));
    // Rivals step seldom, so each stands still again once its move is done. The callback holds its
    // own Ref, since _enemyRenders may have been cleared by then, and checks it before use.
    rival->MoveTo(to, _rivalAnimationTime, [rival = rival] {
        if (rival) rival->PlayStand();
    });
}

void StopGoView::PlayerStands() { _playerRender->PlayStand(); }

// A time of 0 sets the pulled angle at once, as for a step while the finger is held. A tween still
// running would overwrite that angle, so it is killed first.
void StopGoView::RotateLever(float rotationTime) {
    if (!_lever) return;
    _leverTween.Kill();
    if (rotationTime > 0) {
        _leverTween = tween::RotateLocal(*this, *_lever, kLeverPulledAngle, rotationTime);
    } else {
        _lever->SetLocalAngle(kLeverPulledAngle);
    }
}

void StopGoView::ReturnLeverToInitialRotation() {
    if (!_lever) return;
    _leverTween.Kill();
    // The angle is made signed before the Lerp. From -40 towards 0 one call gives -36 and the next
    // -32.4; the raw 320 would head down through the whole circle instead.
    _lever->SetLocalAngle(Lerp(SignedAngle(_lever->LocalAngle()), _leverStartRotation, kLeverReturnShare));
}

// The flick answers a press before any step is due. At its end the lever goes back by one share
// only; the frames without a finger bring it the rest of the way.
Routine StopGoView::TryRotatelever() {
    RotateLever(kLeverFlickSeconds);
    co_await Seconds(kLeverFlickSeconds);
    ReturnLeverToInitialRotation();
}

void StopGoView::SetPlayerAnimation(bool win) {
    if (win) {
        _playerRender->PlayWin();
        // The effect is placed one unit above her position.
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(_playerRender->GetObject().Position()) + Vec2(0, 1), 1,
                                                 /*playNarration=*/false, /*playCharacterSFX=*/true);
        VoiceExpressionManager::Say(Expression::WIN, Voice::MIMSY);
    } else {
        _playerRender->Playlose();
        FXManager::Get()->ExtendedGameBadStepFX();
        VoiceExpressionManager::Say(Expression::LOSE, Voice::MIMSY);
    }
}

void StopGoView::ActivatePlayerArrow(bool activate) {
    if (!_playerArrow) return;
    _playerArrow->SetActive(activate);
    Log::Info("Arrow activate = {}", activate);
}

// Without a set place the hand points at Mimsy, so the figures must have been spawned by then.
Vec2 StopGoView::HandPosition() const {
    return _handPosition ? Vec2(_handPosition->Position()) : Vec2(_playerRender->GetObject().Position());
}

}  // namespace mimsy
