#include "minigames/kit/FramedPicture.h"

#include <cmath>

namespace mimsy {

using namespace engine;

namespace {
constexpr float kCloseEnough = 0.05f;
}  // namespace

Bitmap FitToFrame(const Bitmap& picture, float frameRelation, Color fill) {
    const int width = picture.Width(), height = picture.Height();
    if (picture.Empty() || frameRelation <= 0) return picture;
    const float relation = static_cast<float>(width) / static_cast<float>(height);
    if (std::abs(frameRelation - relation) <= kCloseEnough) return picture;

    // The whole of the new picture starts as bar, so that no pixel is left unpainted when the bars cannot be equal.
    if (relation < frameRelation) {
        Bitmap framed(static_cast<int>(frameRelation * static_cast<float>(height)), height, Pixel::From(fill));
        framed.Paste(picture, (framed.Width() - width) / 2, 0);
        return framed;
    }
    Bitmap framed(width, static_cast<int>(static_cast<float>(width) / frameRelation), Pixel::From(fill));
    framed.Paste(picture, 0, (framed.Height() - height) / 2);
    return framed;
}

}  // namespace mimsy
