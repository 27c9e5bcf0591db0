/*
 * Runs the game as routines that hand over to one another: NextRound draws a puzzle and opens the
 * answer gate, a click takes the gate and starts SolvePuzzle, and that one either ends the game or
 * awaits NextRound again. NextRound finishes as soon as answers are open, so no routine is left
 * waiting while the player thinks. The view's buttons report through OnClickButton, where the gate
 * decides which answer counts.
 */
#include "minigames/pixelated_images/PixelatedImagesControl.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/pixelated_images/PixelatedImagesMainImage.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(PixelatedImagesControl);

namespace {
constexpr float kSecondsAfterRightAnswer = 1;
/// A wrong answer's two halves: before the voice, and after it.
constexpr float kSecondsAfterWrongAnswer = 0.5f;
}  // namespace

void PixelatedImagesControl::Describe(Schema<PixelatedImagesControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_bigPlayOverlay", &PixelatedImagesControl::_bigPlayOverlay)
        .Field("_timeToFullQuality", &PixelatedImagesControl::_timeToFullQuality)
        .Field("_numOptions", &PixelatedImagesControl::_numOptions)
        .Required("_progressBar", &PixelatedImagesControl::_progressBar)
        .Field("_iterations", &PixelatedImagesControl::_iterations)
        .Operation("StartGame", static_cast<void (PixelatedImagesControl::*)()>(&PixelatedImagesControl::StartGame));
}

void PixelatedImagesControl::OnGameInitialized() {
    // The view passes clicks on through this reference, and drops them while it has none.
    _view->Init(Ref(this));
    _bar = StepBar::Emptied(_progressBar);
    _bigPlayOverlay->Show();
}

void PixelatedImagesControl::StartGame() {
    // Two quick presses of play would run two rounds side by side.
    if (std::exchange(_started, true)) return;
    StartRoutine(NextRound());
}

Routine PixelatedImagesControl::NextRound() {
    // The buttons stay deaf while they pop in: an answer then would be taken before its round could be seen.
    _answers.Shut();
    co_await _view->DrawPuzzle(_numOptions);
    _view->ActiveGame(_timeToFullQuality);
    _answers.Open();
    // The count rises with right answers alone, so the hand points again after a wrong first
    // answer.
    if (_iteration == 0) Hand().PointAt(_view->GetSolutionPosition());
}

void PixelatedImagesControl::OnClickButton(bool isSolution) {
    // A button calls back only after its bounce, so two pictures pressed in quick succession can
    // both arrive here. Disabling the buttons below would come too late for the second.
    if (!_answers.Take()) return;
    Hand().Dismiss();
    _view->EnableButtons(false);
    StartRoutine(SolvePuzzle(isSolution));
}

Routine PixelatedImagesControl::SolvePuzzle(bool isSolution) {
    co_await _view->RevealImage();
    if (isSolution) {
        ++_iteration;
        // With 3 iterations, the second right answer shows 2 of 3 and goes on, and the third shows
        // 3 of 3 and ends the game.
        _bar.Show(_iteration, _iterations);
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(_view->MainImage().GetObject().Position()));
        Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::WADDLER);
        co_await Seconds(kSecondsAfterRightAnswer);
        if (_iteration >= _iterations) {
            // The last round ends here without the view's AnimationOut.
            EndMinigame();
            co_return;
        }
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true,
                                                /*showOverlay=*/true);
        co_await Seconds(kSecondsAfterWrongAnswer);
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::WADDLER);
        co_await Seconds(kSecondsAfterWrongAnswer);
    }
    co_await _view->AnimationOut();
    co_await NextRound();
}

}  // namespace mimsy
