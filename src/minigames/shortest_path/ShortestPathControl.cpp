#include "minigames/shortest_path/ShortestPathControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "minigames/shortest_path/ShortestPathCharacter.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ShortestPathControl);

namespace {

/// From a friend's feet to its middle, where the hand taps.
constexpr Vec2 kHandLift{0, 0.5f};

}  // namespace

void ShortestPathControl::Describe(Schema<ShortestPathControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_progressBar", &ShortestPathControl::_progressBar)
        .Required("_numRounds", &ShortestPathControl::_numRounds);
}

void ShortestPathControl::OnValidate() {
    GameControlBase::OnValidate();
    if (_numRounds < 1) throw ContentError("The shortest path needs at least one round.");
}

void ShortestPathControl::OnGameInitialized() {
    _view->Init(Ref<ShortestPathControl>(this));
    _bar = StepBar::Emptied(_progressBar);
}

void ShortestPathControl::OnGameStart() {
    NextRound();
    // Only the first round shows the way: the hand taps the friend with the shortest path.
    Hand().PointAt(_view->GetCharacterPosition(_model.SolutionPath()) + kHandLift);
}

void ShortestPathControl::NextRound() {
    DestroyRound();
    _model.GeneratePaths();
    _view->DrawPaths(_model.Paths());
}

void ShortestPathControl::DestroyRound() {
    _model.Clean();
    _view->Clean();
}

void ShortestPathControl::ResetRound() { _view->ResetCharacters(); }

void ShortestPathControl::OnCharacterClick(int id, VoiceExpressionManager::CharacterID pressedCharacter) {
    // The colliders are off while friends walk; a second finger in the same frame finds them still on.
    if (!IsUpdateActive() || !_picks.Take()) return;
    Hand().Dismiss();
    _lastPressedCharacter = pressedCharacter;
    _model.SetSelectedCharacterId(id);
    _view->StartWalkingAnimation();
}

void ShortestPathControl::ArrivedToFinal(int id) {
    _model.SetFirstCharacterToArriveId(id);
    _view->StopWalkingAnimations();
    const bool win = _model.CheckWinCondition();
    _view->SetFinishAnimation(_model.SelectedCharacterId(), win, _lastPressedCharacter);
    StartRoutine(EndRoundCoroutine(win));
}

Routine ShortestPathControl::EndRoundCoroutine(bool win) {
    if (win) {
        ++_roundNum;
        _bar.Show(_roundNum, _numRounds);
    }
    co_await Seconds(kSecondsAfterRound);
    if (!win) {
        // The same paths again, from the start.
        _view->ResetCharacters();
    } else if (_roundNum < _numRounds) {
        NextRound();
    } else {
        EndMinigame();
        co_return;
    }
    _picks.Open();
}

}  // namespace mimsy
