/*
 * Runs the rival's movement, the spawning of scrolling objects and the finish, and the edge
 * arrows. OnPlayButton starts the rival's entry, and until that ends the drift, the arrows and the
 * test for its victory stay off. Spawned copies are handed to the control through their parallax
 * component, so they follow its speed changes. Spawning the finish stops further obstacles and
 * power-ups. The rival's horizontal place is kept between two marker objects until its final
 * flight takes it beyond the right one.
 */
#include "minigames/rocket_race/RocketRaceView.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/rocket_race/NewRocketRaceControl.h"
#include "minigames/rocket_race/RocketRaceParallax.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RocketRaceView);

namespace {

constexpr std::string_view kBustTween = "EnemyBust";
/// The rival comes in just behind Fluffin.
constexpr float kEnemyStartBehind = 0.7f;
constexpr float kEnemyEntrySeconds = 2;
/// At the finish the rival flies on past its limit, out of sight.
constexpr float kEnemyFinishBeyond = 2;
constexpr float kEnemyFinishSpeed = 5;
/// How far out of the viewport the rival must be for an arrow, and how far in from the edge the arrow stands.
constexpr float kIndicatorViewportMargin = 0.035f;
constexpr float kIndicatorInset = 1.25f;
/// A copy stops scrolling a second before it goes, which is long after it has left the screen.
constexpr float kSpawnLifeSeconds = 15;

}  // namespace

void RocketRaceView::Describe(Schema<RocketRaceView>& schema) {
    schema.Extends<GameView>()
        .Required("_enemy", &RocketRaceView::_enemy)
        .Required("_objectsToSpawn", &RocketRaceView::_objectsToSpawn)
        .Required("_transformToSpawnObjects", &RocketRaceView::_transformToSpawnObjects)
        .Required("_finalZone", &RocketRaceView::_finalZone)
        .Required("_finalZoneSpawnTransform", &RocketRaceView::_finalZoneSpawnTransform)
        .Required("_spawnParent", &RocketRaceView::_spawnParent)
        .Field("_timeBetweenSpawns", &RocketRaceView::_timeBetweenSpawns)
        .Field("_spawnSpread", &RocketRaceView::_spawnSpread)
        .Required("_leftIndicator", &RocketRaceView::_leftIndicator)
        .Required("_rightIndicator", &RocketRaceView::_rightIndicator)
        .Required("_gameCamera", &RocketRaceView::_gameCamera)
        .Required("_playerSkeleton", &RocketRaceView::_playerSkeleton)
        .Required("_maximumLeftEnemyPosition", &RocketRaceView::_maximumLeftEnemyPosition)
        .Required("_maximumRightEnemyPosition", &RocketRaceView::_maximumRightEnemyPosition)
        .Field("_enemyOscillationAmplitude", &RocketRaceView::_enemyOscillationAmplitude)
        .Field("_enemyOscillationDuration", &RocketRaceView::_enemyOscillationDuration)
        .Field("_enemySmothStopTime", &RocketRaceView::_enemySmothStopTime)
        .Required("_enemyHappySFX", &RocketRaceView::_enemyHappySFX)
        .Shown("_currentEnemySpeed", &RocketRaceView::_currentEnemySpeed)
        .Shown("_finalZoneSpawned", &RocketRaceView::_finalZoneSpawned)
        .Shown("_spawnIndex", &RocketRaceView::_spawnIndex)
        .Shown("_enemyIsAnimated", &RocketRaceView::_enemyIsAnimated);
}

void RocketRaceView::Init(NewRocketRaceControl& control, RocketRaceModel& model) {
    _control = &control;
    _model = &model;
}

void RocketRaceView::StartGame() {
    _leftIndicator->SetActive(false);
    _rightIndicator->SetActive(false);
    _enemySkeleton = _enemy->GetComponentInDescendants<Puppet>();
}

void RocketRaceView::OnPlayButton() {
    _finalZoneSpawned = false;
    // The model must already say that the race has started. Otherwise the rival never enters, and
    // the drift that waits for its entry never begins.
    if (!_enemy || !_model->GameStarted()) return;
    Object& enemy = *_enemy;
    // The bobbing touches only y and the entry only x, so the two can run together. With an
    // amplitude of 3 and a duration of 4, the rival rises 3 units in 4 seconds and then comes back
    // down, over and over.
    tween::MoveLocalY(*this, enemy, enemy.LocalPosition().y + static_cast<float>(_enemyOscillationAmplitude),
                      _enemyOscillationDuration)
        .Ease(Ease::InOutSine)
        .Forever(LoopMode::Yoyo);
    const float besideFluffin = _control->Player()->Position().x - kEnemyStartBehind;
    tween::MoveX(*this, enemy, besideFluffin, kEnemyEntrySeconds).Ease(Ease::OutBack).OnComplete([this] {
        // Hands x over from the entry tween to MoveEnemyRightContinuous, which does nothing before
        // this.
        _enemyIsAnimated = false;
    });
    AudioManager::Get()->PlaySound(_enemyHappySFX);
}

void RocketRaceView::SpawnObstaclesAndPowerUps() {
    _currentTime += Time::Delta();
    // Time builds up over the frames and goes back to zero after a spawn, so what ran over the
    // interval is dropped.
    if (_currentTime < static_cast<float>(_timeBetweenSpawns) || _finalZoneSpawned) return;
    const Vec3 at = _transformToSpawnObjects->Position() + Vec3(0, Random::Range(-_spawnSpread, _spawnSpread), 0);
    SpawnOne(_objectsToSpawn[static_cast<std::size_t>(_spawnIndex)], at);
    // Goes through the list in order and wraps: with three originals the indexes run 0, 1, 2, 0.
    // The list must not be empty, since it is indexed and its size is the divisor.
    _spawnIndex = (_spawnIndex + 1) % static_cast<int>(_objectsToSpawn.size());
    _currentTime = 0;
}

void RocketRaceView::SpawnOne(const Ref<Object>& original, Vec3 position) {
    const Ref<Object> copy = Instantiate(original, Placement{.parent = _spawnParent, .position = position});
    if (const Ref<RocketRaceParallax> parallax = copy->GetComponent<RocketRaceParallax>()) {
        // Init gives the copy its model and control, without which it would not scroll.
        parallax->Init(*_control, *_model);
        StartRoutine(UnregisterObjectAndDestroyAfterTime(copy, kSpawnLifeSeconds));
    }
}

Routine RocketRaceView::UnregisterObjectAndDestroyAfterTime(Ref<Object> obj, float seconds) {
    // For a life of 15 seconds the copy is unregistered after 14 and destroyed at 15, so the
    // control has let go of it before it disappears. The reference is tested after each wait,
    // because the copy may be gone by then.
    co_await Seconds(seconds - 1);
    if (!obj) co_return;
    _control->UnregisterParallaxObject(obj->GetComponent<RocketRaceParallax>());
    co_await Seconds(1);
    if (obj) obj->Destroy();
}

void RocketRaceView::CheckFinalZone() {
    // The finish enters 10 units of distance early: for a race of 100 it is spawned at 90. The
    // flag keeps later frames from spawning another.
    if (_finalZoneSpawned || _model->CurrentDistance() < _model->DistanceToReachFinal() - 10) return;
    const Ref<Object> zone =
        Instantiate(_finalZone, Placement{.parent = _spawnParent, .position = _finalZoneSpawnTransform->Position()});
    if (const Ref<RocketRaceParallax> parallax = zone->GetComponent<RocketRaceParallax>()) {
        parallax->Init(*_control, *_model);
    }
    // Set even if the zone has no parallax component, so there is one zone per race.
    _finalZoneSpawned = true;
}

void RocketRaceView::UpdateEnemyIndicators() {
    if (!_enemy || !_gameCamera) return;
    const Vec2 rival(_enemy->Position());
    // Viewport x runs from 0 at the left edge to 1 at the right. At -0.02 the rival is still
    // within the margin and has no arrow; at -0.05 the left one shows.
    const float v = _gameCamera->WorldToViewport(rival).x;
    const float cameraX = _gameCamera->GetObject().Position().x;
    const float halfWidth = _gameCamera->HalfWidth();
    const bool shown = !_enemyIsAnimated && _control->CanPlayerInput();
    const bool left = shown && v < -kIndicatorViewportMargin;
    const bool right = shown && v > 1 + kIndicatorViewportMargin;
    _leftIndicator->SetActive(left);
    _rightIndicator->SetActive(right);
    // With the camera at x 0 and a half width of 9, the left arrow stands at -7.75 and the right
    // one at 7.75.
    if (left) _leftIndicator->SetPosition(Vec3(cameraX - halfWidth + kIndicatorInset, rival.y, 0));
    if (right) _rightIndicator->SetPosition(Vec3(cameraX + halfWidth - kIndicatorInset, rival.y, 0));
}

void RocketRaceView::MoveEnemyRightContinuous(float speedPerSecond) {
    if (_enemyIsAnimated) return;
    _targetEnemySpeed = speedPerSecond;
    // The smoothing keeps its own rate of change in _enemySpeedVelocity between calls, so that
    // field must not be reset or shared while the rival drifts.
    _currentEnemySpeed =
        SmoothDamp(_currentEnemySpeed, _targetEnemySpeed, _enemySpeedVelocity, _enemySmothStopTime, Time::Delta());
    Vec3 position = _enemy->LocalPosition();
    // Only x is changed, which leaves the bobbing in y alone. The clamp lets the rival land
    // exactly on the right limit, the value HasEnemyFinished tests for.
    position.x = std::clamp(position.x + _currentEnemySpeed * Time::Delta(), LeftLimit(), RightLimit());
    _enemy->SetLocalPosition(position);
}

void RocketRaceView::EnemyBustEffect(float distance, float duration) {
    // Aimed no further back than the limit, so that the clamp at the end is no jump.
    const float to = std::max(LeftLimit(), _enemy->LocalPosition().x - distance);
    tween::MoveLocalX(*this, *_enemy, to, duration).Id(std::string(kBustTween)).OnComplete([this] {
        Vec3 position = _enemy->LocalPosition();
        position.x = std::clamp(position.x, LeftLimit(), RightLimit());
        _enemy->SetLocalPosition(position);
    });
}

void RocketRaceView::CancelEnemyBustTween() {
    // Killing by id stops the retreat without touching the bobbing, which carries no such id.
    if (_enemy) tween::KillById(kBustTween);
}

bool RocketRaceView::WinOrLoseCondition() {
    // Being speed based, the last number is units a second and not a duration: 10 units at 5 take
    // about 2 seconds. The target lies past the right limit, so HasEnemyFinished can turn true
    // even after a win.
    tween::MoveLocalX(*this, *_enemy, RightLimit() + kEnemyFinishBeyond, kEnemyFinishSpeed)
        .SpeedBased()
        .Ease(Ease::OutQuad);
    // Compared in world space, as the two may have different parents. Level counts as a loss,
    // because the rival must be strictly behind.
    return _enemy->Position().x < _control->Player()->Position().x;
}

bool RocketRaceView::HasEnemyFinished() const { return !_enemyIsAnimated && _enemy->LocalPosition().x >= RightLimit(); }

void RocketRaceView::SetPlayerAnimation(const std::string& animationName, bool loop) {
    // An empty name leaves the present animation running.
    if (_playerSkeleton && !animationName.empty()) _playerSkeleton->Play(0, animationName, loop);
}

void RocketRaceView::SetEnemyAnimation(const std::string& animationName, bool loop) {
    if (_enemySkeleton && !animationName.empty()) _enemySkeleton->Play(0, animationName, loop);
}

// Only the x of the given position is used, as a local coordinate; y stays with the bobbing.
void RocketRaceView::MoveEnemy(Vec2 pos, float time) { tween::MoveLocalX(*this, *_enemy, pos.x, time); }

// Both limits are local coordinates compared with the rival's own, so the markers need to be in
// the same parent frame as the rival.
float RocketRaceView::LeftLimit() const { return _maximumLeftEnemyPosition->LocalPosition().x; }

float RocketRaceView::RightLimit() const { return _maximumRightEnemyPosition->LocalPosition().x; }

}  // namespace mimsy
