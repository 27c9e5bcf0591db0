#pragma once

#include "items/cooking/Cook.h"

namespace mimsy {

/// A frying pan, whose dish is ready at once.
class PanCook : public Cook {
protected:
    engine::Routine PlayCookingAnimation() override { return {}; }
};

}  // namespace mimsy
