#pragma once

#include "engine/scene/Component.h"

namespace wick {

/// Turns its object clockwise in steps, like the hand of a clock.
class LoadingGif : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingGif>& schema);

private:
    void OnUpdate() override;

    /// The degrees and the seconds of one step.
    float angle = 30;
    float time = 0.1f;
    /// Seconds since the last step.
    float t = 0;
};

}  // namespace wick
