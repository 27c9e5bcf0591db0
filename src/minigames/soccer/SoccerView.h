#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The pitch. What it shows is driven by the controller and its components, so it adds nothing to the framework's view.
class SoccerView : public GameView {
public:
    static void Describe(engine::Schema<SoccerView>& schema);
};

}  // namespace mimsy
