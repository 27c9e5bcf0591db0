#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// The sticker that hangs from the crane. It narrows as it swings, as a card turning on a string would.
class PosterMakerSticker : public engine::Component {
public:
    static void Describe(engine::Schema<PosterMakerSticker>& schema);

    /// The width at a turn of `degrees`, either way round.
    static float WidthAt(float degrees, float maxAngle, float maxScaleFactor);

protected:
    void OnUpdate() override;

private:
    float _maxScaleFactor = 0.8f;
    float _maxAngle = 47;
};

}  // namespace mimsy
