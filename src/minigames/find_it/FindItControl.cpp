#include "minigames/find_it/FindItControl.h"

#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FindItControl);

void FindItControl::Describe(Schema<FindItControl>& schema) { schema.Extends<GameControl>(); }

void FindItControl::OnGameInitialized() {
    _canPick = false;
    _hasPicked = false;
    for (int index = 0; const Ref<FindItCard>& card : _view->OptionCards()) {
        card->OnClick.Subscribe(*this, [this, index] { OnPickCard(index); });
        ++index;
    }
    _view->UpdateCardRenders(_model.Reference(), _model.Options());
}

void FindItControl::OnGameStart() {
    _canPick = true;
    StartRoutine(Opening());
}

Routine FindItControl::Opening() {
    co_await _view->DrawPuzzle();
    // A child who found the twin while the cards were still coming needs no hint, and a late one would stay into the
    // next round over a card that is no longer the answer.
    if (!_hasPicked) Hand().PointAt(_view->OptionPosition(_model.GetReferenceIndex()));
}

void FindItControl::OnPickCard(int index) {
    if (!_canPick) return;
    const bool match = _model.PickCard(index);
    _hasPicked = true;
    Hand().Dismiss();
    _view->PickCard(index, match, [this] { OnPickCardComplete(); });
    if (match) _view->ShowProgress(_model.CurrentRound(), _model.TotalRounds());
    Log::Info("You clicked the card with index: {} and match is {}", index, match);
    _canPick = false;
}

void FindItControl::OnPickCardComplete() {
    if (_model.CompletedRound()) {
        if (_model.CheckWinCondition()) {
            EndMinigame();
            return;
        }
        NextRound();
    }
    _canPick = true;
}

void FindItControl::NextRound() {
    _model.StartNewRound();
    _view->StartNewRound(_model.Reference(), _model.Options());
}

}  // namespace mimsy
