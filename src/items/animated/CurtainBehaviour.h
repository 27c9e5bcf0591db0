#pragma once

#include "items/animated/AnimationListHandler.h"

namespace mimsy {

/// Draws a curtain and opens it again, always in the order of its list. A one-time animation, such as a flutter, plays
/// over that on track 1.
class CurtainBehaviour : public AnimationListHandler {
public:
    static void Describe(engine::Schema<CurtainBehaviour>& schema);

    void DoAction() override { SetNextAnimation(); }

protected:
    int OneTimeTrack() const override { return 1; }
};

}  // namespace mimsy
