#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/intruder/IntruderModel.h"
#include "minigames/intruder/IntruderView.h"
#include "minigames/kit/AnswerGate.h"
#include "minigames/kit/StepBar.h"

namespace mimsy {

class ProgressbarRender;

/// Finds the one that does not belong, three times. A wrong tap costs nothing; the hand shows the first intruder.
class IntruderControl : public GameControl<IntruderModel, IntruderView> {
public:
    static void Describe(engine::Schema<IntruderControl>& schema);

    /// Whether a tap may count as an answer now, and if so holds every other tap back until it is handled.
    bool TakeAnswer();
    void OnItemClick(bool isCorrect);

    /// From a tap that is taken until the grid takes taps again, and while a grid comes in.
    bool IsAnswering() const { return !_answers.IsOpen(); }
    int Iteration() const { return _iteration; }
    int NumIterations() const { return _numIterations; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;

private:
    engine::Routine NextRound();
    engine::Routine OnClickRoutine(bool isCorrect);
    engine::Routine PrepareNewRound();

    int _numIterations = 3;
    int _iteration = 0;
    engine::Ref<ProgressbarRender> _progressBar;
    StepBar _bar;
    AnswerGate _answers{/*open=*/true};
};

}  // namespace mimsy
