#pragma once

#include "engine/core/Ref.h"

namespace mimsy {

class GameSO;

/// What the mini-game scene calls, in this order, on the root of a game's template.
class IGameControl {
public:
    virtual void Initialize(engine::Ref<GameSO> gameData) = 0;
    virtual void StartGame(engine::Ref<GameSO> gameData) = 0;

protected:
    ~IGameControl() = default;
};

}  // namespace mimsy
