/*
 * Runs the game from the first hint to the win. Setup makes the puzzle, hands it this control and
 * stores it in the model, which the hint and the win check both read. Each pair reports its find
 * through OnDifferenceFound, which updates the count, the bar and the effects, and the last find
 * starts the ending.
 */
#include "minigames/spot_differences/DifferencesControl.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ButtonRender.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Log.h"
#include "minigames/spot_differences/DifferencesPair.h"
#include "minigames/spot_differences/DifferencesPuzzle.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(DifferencesControl);

namespace {
constexpr float kSecondsBeforeEnd = 1;
}  // namespace

void DifferencesControl::Describe(Schema<DifferencesControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_hintButton", &DifferencesControl::_hintButton)
        .Required("_progressBar", &DifferencesControl::_progressBar)
        .Operation("ShowHint", &DifferencesControl::ShowHint);
}

void DifferencesControl::OnGameInitialized() {
    _view->GeneratePuzzle();
    _view->CurrentPuzzle()->Initialize(Ref(this));
    // Set before the button is wired up, since ShowHint searches the model's puzzle.
    _model.CurrentPuzzle = _view->CurrentPuzzle();
    _hintButton->AssignMethodToButton(*this, [this] { ShowHint(); });
    _bar = StepBar::Emptied(_progressBar);
}

void DifferencesControl::OnGameStart() {
    // The view may have no place to offer, and then no hand is shown.
    if (const std::optional<Vec2> place = _view->GetRandomDifferencePosition()) Hand().PointAt(*place);
}

void DifferencesControl::ShowHint() {
    const Ref<DifferencesPair> pair = _model.GetNotFoundDifferencePair();
    if (!pair) {
        Log::Info("All differences already found");
        return;
    }
    pair->ShowAsHint();
}

void DifferencesControl::OnDifferenceFound(Vec2 dif1position, Vec2 dif2position) {
    Hand().Dismiss();
    // A find while the friend is still up sends it up again, rather than down in the middle of its cheer.
    _characterRoutine.Restart(*_view, _view->ShowCharacter());

    ++_numDifferencesFound;
    // With five pairs, the second find shows 2 of 5. Pairs report once each, so the count cannot
    // pass the total.
    _bar.Show(_numDifferencesFound, static_cast<int>(_model.CurrentPuzzle->Differences().size()));

    // The pair marks itself found before it reports, so this already counts the current find.
    const bool win = _model.CheckWinCondition();
    FXManager& effects = *FXManager::Get();
    // Both marks get stars, but the character's sound is asked for at one of them, and just on the
    // winning find, so it does not play twice.
    effects.ExtendedGameGoodStepFX(dif1position, /*particlesScale=*/1, /*playNarration=*/false,
                                   /*playCharacterSFX=*/win);
    effects.ExtendedGameGoodStepFX(dif2position, /*particlesScale=*/1, /*playNarration=*/false,
                                   /*playCharacterSFX=*/false);
    Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::CUSTARDO);

    if (win) StartRoutine(EndGameRoutine());
}

Routine DifferencesControl::EndGameRoutine() {
    // Leaves the last rings and stars a moment on screen before the game closes.
    co_await Seconds(kSecondsBeforeEnd);
    EndMinigame();
}

}  // namespace mimsy
