#pragma once

#include "minigames/results/GameResultSubScreen.h"

namespace mimsy {

/// The character steps aside for the two buttons.
class GameResultPlayAgainScreen : public GameResultSubScreen {
public:
    static void Describe(engine::Schema<GameResultPlayAgainScreen>& schema);

    engine::Routine AnimationIn() override;

private:
    float _showButtonsDelay = 0.2f;
    float _showButtonsTime = 0.5f;
};

}  // namespace mimsy
