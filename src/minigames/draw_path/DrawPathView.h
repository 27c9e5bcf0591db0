#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The drawing game's scene needs nothing beyond what every game shows.
class DrawPathView : public GameView {
public:
    static void Describe(engine::Schema<DrawPathView>& schema) { schema.Extends<GameView>(); }
};

}  // namespace mimsy
