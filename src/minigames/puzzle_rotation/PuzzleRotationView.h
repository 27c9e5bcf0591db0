#pragma once

#include "minigames/framework/GameView.h"

namespace mimsy {

/// The tiles are the controller's: the picture is its frame, cut and turned.
class PuzzleRotationView : public GameView {
public:
    static void Describe(engine::Schema<PuzzleRotationView>& schema);
};

}  // namespace mimsy
