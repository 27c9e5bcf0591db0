/*
 * Runs the pairs game between model and view. A tap goes to the model, which settles at once
 * whether it opened a first card, made a pair or missed, and the view then plays that out over
 * time through routines. A mismatch is therefore closed in the model while its cards still lie
 * open on the table, and the next accepted tap has to close them first.
 */
#include "minigames/memory/MemoryControl.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MemoryControl);

namespace {
constexpr float kSecondsBeforeCheer = 0.3f;
constexpr float kSecondsBeforeShake = 0.5f;
constexpr float kSecondsBeforeHiding = 0.5f;
constexpr float kSecondsBeforeEnd = 1;
}  // namespace

void MemoryControl::Describe(Schema<MemoryControl>& schema) {
    schema.Extends<GameControl>().Required("_progressBar", &MemoryControl::_progressBar);
}

void MemoryControl::OnGameStart() {
    // The cards must be dealt first, because the hand asks the view for the position of card 0.
    _view->RenderCards(_model.CardsModel(), _model.Columns(), *this, [this](int index) { OnClickCard(index); });
    Hand().PointAt(_view->GetCardPosition(0));
    _bar = StepBar::Emptied(_progressBar);
}

void MemoryControl::OnClickCard(int index) {
    // Read before the model takes the tap, as the second card makes it forget the first: with 2
    // open and 5 tapped, it answers -1 afterwards.
    const int first = _model.FirstCardIndex();
    if (_model.IsFound(index) || index == first) return;

    // Must come before the new card is turned up. If that card is one of the open two, it is told
    // to close and then to open, and the later flip wins; the other way round it would end face
    // down.
    HideMismatch();
    const bool isPair = _model.OnClickCard(index);
    _view->FlipCard(index, true);

    if (_model.State() == MemoryModel::GameState::ONE_FLIPPED) {
        HintAtSiblingOf(index);
    } else if (isPair) {
        StartRoutine(CelebratePair({first, index}));
    } else {
        _showingMismatch.Restart(*this, ShowMismatch({first, index}));
    }
    if (_model.CheckWinCondition()) After(*this, Seconds(kSecondsBeforeEnd), [this] { EndMinigame(); });
}

void MemoryControl::HintAtSiblingOf(int index) {
    Hand().MoveTo(_view->GetCardPosition(_model.GetSiblingCardIndex(index)));
}

// The cards are taken by value because the routine outlives the call that started it.
Routine MemoryControl::CelebratePair(TwoCards cards) {
    Hand().Dismiss();
    _bar.Show(_model.FoundPairCount(), _model.PairCount());
    for (const int card : cards) _view->PlayCardAnimation(card, "Common/win", false);

    // At 0.3 seconds this outlasts the 0.2 of a flip, so the celebration does not fight it over
    // the card's scale.
    co_await Seconds(kSecondsBeforeCheer);
    for (const int card : cards) _view->FindCard(card);
}

Routine MemoryControl::ShowMismatch(TwoCards cards) {
    // Noted before the first wait, so that a tap during that wait can already close the two cards.
    _mismatch = cards;
    co_await Seconds(kSecondsBeforeShake);

    FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/false);
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::LOSE,
                                VoiceExpressionManager::CharacterID::CUSTARDO);
    for (const int card : cards) {
        _view->PlayCardAnimation(card, "Common/lose", false);
        _view->ShakeCard(card);
    }
    co_await Seconds(kSecondsBeforeHiding);
    HideMismatch();
}

// Reached from the routine's own end or from an early tap. In the second case the stop also drops
// the shake and the voice still to come.
void MemoryControl::HideMismatch() {
    if (!_mismatch) return;
    for (const int card : *_mismatch) _view->FlipCard(card, false);
    _mismatch.reset();
    _showingMismatch.Stop();
}

}  // namespace mimsy
