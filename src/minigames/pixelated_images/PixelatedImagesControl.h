#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/kit/AnswerGate.h"
#include "minigames/kit/StepBar.h"
#include "minigames/pixelated_images/PixelatedImagesModel.h"
#include "minigames/pixelated_images/PixelatedImagesView.h"

namespace mimsy {

class BigPlayOverlay;
class ProgressbarRender;

/// Rounds of a coarse picture that sharpens slowly, and pictures below it to pick from. Either answer sharpens it at
/// once and brings the next picture; only right ones fill the bar, and the game ends after enough of them. Play
/// begins when the start overlay's button is pressed.
class PixelatedImagesControl : public GameControl<PixelatedImagesModel, PixelatedImagesView> {
public:
    static void Describe(engine::Schema<PixelatedImagesControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the start overlay's play button. Only the first press counts.
    void StartGame();
    /// Heard only while a round takes answers, and only the first answer of a round.
    void OnClickButton(bool isSolution);

    /// A round takes answers: its pictures have popped in and none has been picked yet.
    bool TakesAnswers() const { return _answers.IsOpen(); }
    int Iteration() const { return _iteration; }
    int Iterations() const { return _iterations; }

protected:
    void OnGameInitialized() override;

private:
    engine::Routine NextRound();
    engine::Routine SolvePuzzle(bool isSolution);

    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
    float _timeToFullQuality = 60;
    int _numOptions = 3;
    engine::Ref<ProgressbarRender> _progressBar;
    int _iterations = 3;
    int _iteration = 0;
    bool _started = false;
    /// Shut from the start until a round takes answers, and again from an answer until the next round does.
    AnswerGate _answers{/*open=*/false};
    StepBar _bar;
};

}  // namespace mimsy
