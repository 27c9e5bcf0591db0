#pragma once

#include "minigames/connections/ConnectionsModel.h"
#include "minigames/connections/ConnectionsView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"

namespace mimsy {

class ProgressbarRender;

/// The matching game: a line from each friend to its thing, round after round. Nothing is ever lost by a wrong line.
/// In the first round the hand draws the first pair until the child has matched one.
class ConnectionsControl : public GameControl<ConnectionsModel, ConnectionsView> {
public:
    static constexpr float kTutorialSeconds = 1;

    static void Describe(engine::Schema<ConnectionsControl>& schema);

    /// A finger has begun a line.
    void StartDrag();
    /// The finger has lifted, whatever it met.
    void EndDrag();
    /// A line joins two partners.
    void PairConnected();
    /// The hand draws from the first friend to its thing.
    void CreateTutorial();

    /// Rounds completed.
    int Iteration() const { return _iteration; }
    int NumRounds() const { return _numRounds; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnValidate() override;

private:
    engine::Routine NextRound();
    engine::Routine EndRoundRoutine();

    int _numRounds = 3;
    engine::Ref<ProgressbarRender> _progressbar;
    StepBar _bar;
    int _iteration = 0;
};

}  // namespace mimsy
