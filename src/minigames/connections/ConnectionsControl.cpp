/*
 * Runs the matching game's rounds as a cycle of two routines. NextRound has the model pick the
 * pairs and the view lay them out; EndRoundRoutine, started once the view finds all connected,
 * counts the round and either ends the game or awaits NextRound again. The calls that report a
 * finger's line only steer the tutorial hand, apart from PairConnected, which can also end the
 * round.
 */
#include "minigames/connections/ConnectionsControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "engine/skeleton/Rig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsControl);

namespace {
constexpr float kSecondsAfterRound = 1;
}

void ConnectionsControl::Describe(Schema<ConnectionsControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numRounds", &ConnectionsControl::_numRounds)
        .Required("_progressbar", &ConnectionsControl::_progressbar)
        .Shown("_iteration", &ConnectionsControl::_iteration);
}

void ConnectionsControl::OnValidate() {
    GameControlBase::OnValidate();
    // Comes before the loop, since it throws when the pair collection is missing or too small.
    _model.Validate();
    if (_numRounds < 1) throw ContentError("The matching game needs a round.");
    // Any friend may stand on any card, so each must play what the card asks of it.
    for (const ConnectionsModel::ConnectionsPair& pair : _model.CollectionPairs())
        _view->LeftItemTemplate().CheckRig(*pair.RightItem);
}

void ConnectionsControl::OnGameInitialized() { _bar = StepBar::Emptied(_progressbar); }

void ConnectionsControl::OnGameStart() { StartRoutine(NextRound()); }

Routine ConnectionsControl::NextRound() {
    _view->DestroyPuzzle();
    co_await _view->DrawPuzzle(_model.GeneratePuzzle());
    if (_iteration == 0) CreateTutorial();
}

void ConnectionsControl::StartDrag() { Hand().Dismiss(); }

void ConnectionsControl::EndDrag() {
    // StartDrag took the hand away, so a first-round lift that leaves no pair found brings it
    // back.
    if (_iteration == 0 && _view->NoPairsFound()) CreateTutorial();
}

void ConnectionsControl::PairConnected() {
    Hand().Dismiss();
    if (_view->AllConnected()) StartRoutine(EndRoundRoutine());
}

void ConnectionsControl::CreateTutorial() {
    Hand().Drag(_view->GetLeftItemTutorialPosition(), _view->GetRightItemTutorialPosition(), kTutorialSeconds);
}

Routine ConnectionsControl::EndRoundRoutine() {
    // Counted before the comparison below: with _numRounds at 3, the third finished round shows 3
    // of 3 and ends the game.
    ++_iteration;
    _bar.Show(_iteration, _numRounds);
    co_await Seconds(kSecondsAfterRound);
    if (_iteration >= _numRounds) {
        EndMinigame();
        co_return;
    }
    co_await _view->AnimationOut();
    co_await NextRound();
}

}  // namespace mimsy
