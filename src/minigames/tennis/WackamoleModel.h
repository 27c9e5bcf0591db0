#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

class WackamoleControl;

/// Tennis returns is decided by its controller, which knows when five returns were made or too many balls flew past:
/// the model only asks it.
class WackamoleModel : public GameModel {
public:
    static void Describe(engine::Schema<WackamoleModel>& schema);

    /// Once the game is decided, either way.
    bool CheckWinCondition() const override;

protected:
    void OnGameStart() override;
    /// Perfect after five returns, bad after the misses' limit.
    GameResult EvaluateGameResult() const override;

private:
    engine::Ref<WackamoleControl> _control;
};

}  // namespace mimsy
