#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The marble game's scene needs nothing beyond what every game shows.
class DrawWayView : public GameView {
public:
    static void Describe(engine::Schema<DrawWayView>& schema) { schema.Extends<GameView>(); }
};

}  // namespace mimsy
