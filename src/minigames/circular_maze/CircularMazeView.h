#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The maze's pictures are its own objects, and the balls theirs: the view adds nothing to the framework's.
class CircularMazeView : public GameView {
public:
    static void Describe(engine::Schema<CircularMazeView>& schema);
};

}  // namespace mimsy
