#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The maze's walls are built by its creator, and the ball and the finish are objects of the template: the view adds
/// nothing to the framework's.
class SimpleMazeView : public GameView {
public:
    static void Describe(engine::Schema<SimpleMazeView>& schema);
};

}  // namespace mimsy
