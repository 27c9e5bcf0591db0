#pragma once

#include <array>
#include <optional>

#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"
#include "minigames/memory/MemoryModel.h"
#include "minigames/memory/MemoryView.h"

namespace mimsy {

class ProgressbarRender;

/// The game of pairs. A hand gives the first pair away, and a mismatch stays open for a second or until the next tap.
class MemoryControl : public GameControl<MemoryModel, MemoryView> {
public:
    static void Describe(engine::Schema<MemoryControl>& schema);

protected:
    void OnGameStart() override;

private:
    using TwoCards = std::array<int, 2>;

    void OnClickCard(int index);
    void HintAtSiblingOf(int index);
    engine::Routine CelebratePair(TwoCards cards);
    engine::Routine ShowMismatch(TwoCards cards);
    void HideMismatch();

    engine::Ref<ProgressbarRender> _progressBar;
    StepBar _bar;
    /// Face down in the model already, and still open on the table.
    std::optional<TwoCards> _mismatch;
    engine::RoutineSlot _showingMismatch;
};

}  // namespace mimsy
