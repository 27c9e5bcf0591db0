#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class GameSO;

/// Starts the chosen game in the mini-game scene, or leads to the selector when none was chosen.
class GameManager : public engine::Component {
public:
    /// Set by a front end before it loads the scene. It stays set, so loading the scene again is a retry.
    inline static engine::Ref<GameSO> gameData;

protected:
    void OnStart() override;
};

}  // namespace mimsy
