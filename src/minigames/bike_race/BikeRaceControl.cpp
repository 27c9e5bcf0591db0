#include "minigames/bike_race/BikeRaceControl.h"

#include "app/widgets/ButtonRender.h"
#include "minigames/bike_race/BikeRaceBiker.h"
#include "minigames/framework/BigPlayOverlay.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BikeRaceControl);

namespace {

/// The riders cheer and droop for this long before the result screen.
constexpr float kFinishSeconds = 3;

}  // namespace

void BikeRaceControl::Describe(Schema<BikeRaceControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_buttons", &BikeRaceControl::_buttons)
        .Required("_playOverlay", &BikeRaceControl::_playOverlay)
        .Field("_tutorialButtonIndex", &BikeRaceControl::_tutorialButtonIndex)
        .Shown("_gameFinished", &BikeRaceControl::_gameFinished)
        .Shown("_tutorialClicksNumber", &BikeRaceControl::_tutorialClicksNumber);
    schema.Operation("StartRace", &BikeRaceControl::StartRace);
    schema.Operation("OnButtonPressed", &BikeRaceControl::OnButtonPressed);
}

void BikeRaceControl::OnGameInitialized() {
    _view->Init(_model.GameLength(), *this);
    _playOverlay->Show();
}

void BikeRaceControl::StartRace() {
    _gameFinished = false;
    _view->StartRace();
    _tutorialClicksNumber = 0;
    Hand().PointAt(ButtonPosition(*_buttons.at(static_cast<std::size_t>(_tutorialButtonIndex))));
}

void BikeRaceControl::OnButtonPressed(int /*id*/) {
    if (Hand().IsShown()) MoveHand();
    if (!_gameFinished) _view->UserPedal();
}

void BikeRaceControl::MoveHand() {
    _tutorialButtonIndex = (_tutorialButtonIndex + 1) % static_cast<int>(_buttons.size());
    Hand().MoveTo(ButtonPosition(*_buttons[static_cast<std::size_t>(_tutorialButtonIndex)]));
    if (++_tutorialClicksNumber >= kTutorialClicks) Hand().Dismiss();
}

void BikeRaceControl::BikerArrived(BikeRaceBiker& winnerBiker) {
    // A close second meets the finish too, and so may the winner once more as it rides on: the race is decided.
    if (_gameFinished) return;
    _model.UserWins(_view->UserWins(winnerBiker));
    _gameFinished = true;
    Hand().Dismiss();
    _view->StopRace();
    StartRoutine(FinishGameRoutine(&winnerBiker));
}

Routine BikeRaceControl::FinishGameRoutine(Ref<BikeRaceBiker> winner) {
    _view->StartRoutine(_view->FinishAnimation(winner));
    co_await Seconds(kFinishSeconds);
    EndMinigame();
}

Vec2 BikeRaceControl::ButtonPosition(const ButtonRender& button) {
    // The canvas lies in the world, before the camera.
    return Vec2(button.GetObject().Position());
}

}  // namespace mimsy
