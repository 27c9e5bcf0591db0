#pragma once

#include "minigames/find_it/FindItModel.h"
#include "minigames/find_it/FindItView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

/// Passes taps on the options to the model, one pick at a time: while a pick is being shown, taps go unheard. The hand
/// shows the first round's answer, unless the child has already picked.
class FindItControl : public GameControl<FindItModel, FindItView> {
public:
    static void Describe(engine::Schema<FindItControl>& schema);

    bool CanPick() const { return _canPick; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnGameEnd() override { _canPick = false; }

private:
    engine::Routine Opening();
    void OnPickCard(int index);
    void OnPickCardComplete();
    void NextRound();

    bool _canPick = false;
    bool _hasPicked = false;
};

}  // namespace mimsy
