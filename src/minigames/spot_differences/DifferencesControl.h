#pragma once

#include "engine/core/Math.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"
#include "minigames/spot_differences/DifferencesModel.h"
#include "minigames/spot_differences/DifferencesView.h"

namespace mimsy {

class ButtonRender;
class ProgressbarRender;

/// Two pictures side by side: each tap on a difference rings it on both, and the game is won when all are found. A
/// hand shows one difference at the start, and the hint button lights up the first one still to find.
class DifferencesControl : public GameControl<DifferencesModel, DifferencesView> {
public:
    static void Describe(engine::Schema<DifferencesControl>& schema);

    void ShowHint();
    /// From a pair that was just found, with where its two marks are.
    void OnDifferenceFound(engine::Vec2 dif1position, engine::Vec2 dif2position);

    int NumDifferencesFound() const { return _numDifferencesFound; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;

private:
    engine::Routine EndGameRoutine();

    engine::Ref<ButtonRender> _hintButton;
    engine::Ref<ProgressbarRender> _progressBar;
    StepBar _bar;
    int _numDifferencesFound = 0;
    engine::RoutineSlot _characterRoutine;
};

}  // namespace mimsy
