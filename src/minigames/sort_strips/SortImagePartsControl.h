#pragma once

#include <cstdint>

#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"
#include "minigames/sort_strips/SortImagePartsModel.h"
#include "minigames/sort_strips/SortImagePartsView.h"

namespace mimsy {

class ProgressbarRender;
class SortImagePartsPiece;

/// Three pictures, each cut into numbered strips and shuffled, for the child to drag back into order. One strip moves
/// at a time: a strip that is let go takes the slot nearest to it, and those between close up. A hand shows the first
/// drag.
class SortImagePartsControl : public GameControl<SortImagePartsModel, SortImagePartsView> {
public:
    static void Describe(engine::Schema<SortImagePartsControl>& schema);

    /// A strip may be taken up.
    bool TouchesEnabled() const { return _touchesEnabled; }
    int Iteration() const { return _iteration; }
    int NumIterations() const { return _numIterations; }

    void StartDrag(SortImagePartsPiece& pieceView);
    void EndDrag(int pieceId, int position);
    /// True for the first strip that asks in a frame: every strip hears a press, and it should sound only once.
    bool TakePressSound();

protected:
    void OnValidate() override;
    void OnGameStart() override;

private:
    engine::Routine NextRound();
    engine::Routine OnEndDragRoutine();

    int _numIterations = 3;
    engine::Ref<ProgressbarRender> _progressBar;
    StepBar _bar;
    int _iteration = 0;
    bool _touchesEnabled = false;
    std::int64_t _lastPressSoundFrame = -1;
};

}  // namespace mimsy
