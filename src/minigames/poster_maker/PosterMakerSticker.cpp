/*
 * Sets the sticker's width every frame from how far it is turned from upright.
 */
#include "minigames/poster_maker/PosterMakerSticker.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerSticker);

void PosterMakerSticker::Describe(Schema<PosterMakerSticker>& schema) {
    schema.Extends<Component>()
        .Field("_maxScaleFactor", &PosterMakerSticker::_maxScaleFactor)
        .Field("_maxAngle", &PosterMakerSticker::_maxAngle);
}

float PosterMakerSticker::WidthAt(float degrees, float maxAngle, float maxScaleFactor) {
    // Folds the turn into 0 to 180, so that -10 and 350 both give 10.
    float folded = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    if (folded > 180) folded = 360 - folded;
    // With 47 and 0.8, a turn of 23.5 leaves 0.6 of the width.
    return 1 - folded / maxAngle * maxScaleFactor;
}

void PosterMakerSticker::OnUpdate() {
    GetObject().SetLocalScale(Vec2(WidthAt(GetObject().Angle(), _maxAngle, _maxScaleFactor), 1));
}

}  // namespace mimsy
