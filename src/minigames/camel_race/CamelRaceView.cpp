/*
 * Builds the board and shows the race on the track. Each new progress value goes through
 * StartMoving, which plays the sounds and restarts that racer's own MoveSmoothly routine. The last
 * progress of both sides is kept, and EndGameRoutine compares the two to choose the winner's and
 * loser's animations and voices. _isGameFinished is shared between the routines, so that a late
 * move does not overwrite the ending.
 */
#include "minigames/camel_race/CamelRaceView.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/camel_race/CounterRender.h"
#include "minigames/camel_race/ElementsConfiguration.h"
#include "minigames/kit/ObjectMovement_Control.h"

namespace mimsy {

using namespace engine;
using Expression = VoiceExpressionManager::ExpressionType;
using Voice = VoiceExpressionManager::CharacterID;

ENGINE_REGISTER(CamelRaceView);

namespace {

constexpr std::string_view kRiderIdle = "CamelRace/idle";
constexpr std::string_view kRiderGo = "CamelRace/go";
constexpr std::string_view kRiderWin = "CamelRace/win";
constexpr std::string_view kRiderLose = "CamelRace/lose";
constexpr std::string_view kBoxIdle = "idle";
constexpr std::string_view kBoxGo = "go";

constexpr float kMixSeconds = 0.2f;
constexpr float kSecondsBetweenVoices = 0.5f;

void SoftenEndOfMove(const Ref<Puppet>& puppet, std::string_view go, std::string_view idle) {
    // The riders are optional in content, so a missing one is passed over here.
    if (!puppet) return;
    // A score during a move plays the same clip again, so it is blended with itself as well as
    // with the idle one.
    puppet->Rig()->SetMix(go, go, kMixSeconds);
    puppet->Rig()->SetMix(go, idle, kMixSeconds);
}

void SetX(Object& object, float x) { object.SetPosition(Vec2(x, object.Position().y)); }

}  // namespace

// Groups what belongs to one side, so that the same code can move and voice either. It is built
// afresh by Player() and Rival() and holds no state of its own.
struct CamelRaceView::Racer {
    Ref<Puppet> rider;
    Ref<Puppet> box;
    Voice voice;

    // Moving the rider's object moves the racer. The same object is the key of its move in
    // _activeCoroutines.
    Object& GetObject() const { return rider->AsComponent().GetObject(); }
    void Say(Expression expression) const { VoiceExpressionManager::Say(expression, voice); }
};

void CamelRaceView::Describe(Schema<CamelRaceView>& schema) {
    schema.Extends<GameView>()
        .Field("counterPrefab", &CamelRaceView::_counterPrefab)
        .Field("HopsySkeleton", &CamelRaceView::_hopsySkeleton)
        .Required("HopsyBoxSkeleton", &CamelRaceView::_hopsyBoxSkeleton)
        .Field("mimsySkeleton", &CamelRaceView::_mimsySkeleton)
        .Required("mimsyBoxSkeleton", &CamelRaceView::_mimsyBoxSkeleton)
        .Field("startPoint", &CamelRaceView::_startPoint)
        .Field("endPoint", &CamelRaceView::_endPoint)
        .Required("levelPrefab", &CamelRaceView::_levelPrefab)
        .Required("_carWheelsSFXs", &CamelRaceView::_carWheelsSFXs)
        .Field("ANIMATION_DURATION", &CamelRaceView::_animationDuration)
        .Field("EndTime", &CamelRaceView::_endTime)
        .Field("counterRender", &CamelRaceView::_counterRender)
        .Field("gameProgressInstance", &CamelRaceView::_gameProgressInstance);
}

void CamelRaceView::OnStart() {
    for (const Racer& racer : {Player(), Rival()}) {
        SoftenEndOfMove(racer.box, kBoxGo, kBoxIdle);
        SoftenEndOfMove(racer.rider, kRiderGo, kRiderIdle);
    }
}

CamelRaceView::Racer CamelRaceView::Player() const { return {_mimsySkeleton, _mimsyBoxSkeleton, Voice::HOPSY}; }

CamelRaceView::Racer CamelRaceView::Rival() const { return {_hopsySkeleton, _hopsyBoxSkeleton, Voice::MIMSY}; }

void CamelRaceView::SpawnAndConfigureScene() {
    _gameElements = Instantiate(_levelPrefab, Ref(&GetObject()));
    for (const Ref<Element_Control>& element : _gameElements->InitialElements()) {
        // Switched on before it is initialised. The spawn elements below are switched off and are
        // not initialised here.
        element->GetObject().SetActive(true);
        element->Initialize();
    }
    for (const Ref<Element_Control>& element : _gameElements->SpawnElements()) element->GetObject().SetActive(false);
}

void CamelRaceView::MoveElements() {
    for (const Ref<Element_Control>& element : _gameElements->InitialElements()) {
        // Not all pieces have a mover, and those without one stay where they are.
        if (const auto mover = element->GetComponentInDescendants<ObjectMovement_Control>()) mover->StartMovement();
    }
}

void CamelRaceView::UpdatePlayerPosition(float playerProgress) {
    _playerTotalProgress = playerProgress;
    StartMoving(Player(), playerProgress);
}

void CamelRaceView::UpdateRivalPosition(float rivalProgress) {
    _rivalTotalProgress = rivalProgress;
    StartMoving(Rival(), rivalProgress);
}

void CamelRaceView::ScoreFX(int /*points*/, Vec2 position) {
    FXManager::Get()->ExtendedGameGoodStepFX(position, 1, /*playNarration=*/false, /*playCharacterSFX=*/false,
                                             /*force=*/true);
}

void CamelRaceView::StartMoving(const Racer& racer, float targetProgress) {
    // Content may leave these three empty, so they are checked before anything is played or moved.
    if (!racer.rider || !_startPoint || !_endPoint) {
        throw std::logic_error("Some component is not asigned in CamelRaceView.");
    }
    racer.Say(Expression::EFFORT);
    AudioManager::Get()->PlaySound(wick::GetRandom(_carWheelsSFXs));

    // On a track from x = -4 to x = 4, progress 0.25 gives -2.
    const float targetX = Lerp(_startPoint->Position().x, _endPoint->Position().x, targetProgress);
    // Each racer has its own slot, so the two can move at once, while a new score replaces the
    // move still under way for the same racer.
    _activeCoroutines[&racer.GetObject()].Restart(*this, MoveSmoothly(racer, targetX));
}

// The racer is taken by value because callers pass a temporary, which is gone by the time the
// routine resumes after its first wait.
Routine CamelRaceView::MoveSmoothly(Racer racer, float targetX) {
    racer.box->Play(0, kBoxGo);
    racer.rider->Play(0, kRiderGo);

    // Starts from where the racer is now, not from its last target, so an interrupted move goes on
    // without a jump.
    const float startX = racer.GetObject().Position().x;
    for (float elapsed = 0; elapsed < _animationDuration;) {
        elapsed += Time::Delta();
        SetX(racer.GetObject(), Lerp(startX, targetX, elapsed / _animationDuration));
        co_await NextFrame();
    }
    // The frames seldom add up to exactly the duration, so the last step puts the racer right on
    // its target.
    SetX(racer.GetObject(), targetX);

    // The winning or losing clip may be playing by now, and idle would replace it.
    if (_isGameFinished) co_return;
    racer.box->Play(0, kBoxIdle, /*loop=*/true);
    racer.rider->Play(0, kRiderIdle, /*loop=*/true);
}

Routine CamelRaceView::EndGameRoutine() {
    // Set first, because the move that won the race is usually still running and must not return
    // to idle when it ends.
    _isGameFinished = true;
    const bool childWon = _playerTotalProgress >= _rivalTotalProgress;
    if (childWon) {
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(Player().GetObject().Position()), 1, /*playNarration=*/true,
                                                 /*playCharacterSFX=*/true, /*force=*/true);
    } else {
        FXManager::Get()->ExtendedGameBadStepFX();
    }
    Player().rider->Play(0, childWon ? kRiderWin : kRiderLose, /*loop=*/true);
    Rival().rider->Play(0, childWon ? kRiderLose : kRiderWin, /*loop=*/true);

    // The waits keep the effect, the child's side and the rival's side from speaking all at once.
    // The last one holds the scene before the control ends the game.
    co_await Seconds(kSecondsBetweenVoices);
    Player().Say(childWon ? Expression::WIN : Expression::LOSE);
    co_await Seconds(kSecondsBetweenVoices);
    Rival().Say(childWon ? Expression::LOSE : Expression::WIN);
    co_await Seconds(_endTime);
}

}  // namespace mimsy
