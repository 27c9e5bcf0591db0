#include "engine/render/RestingPace.h"

namespace engine {

void RestingPace::SetLeftAlone(bool isLeftAlone) {
    _isLeftAlone = isLeftAlone;
    if (!isLeftAlone) _waiting = 0;
}

bool RestingPace::Waits(std::optional<float> movement) {
    // Nothing moved: there is nothing to show, and the next move starts from the picture on the screen.
    const bool waits = _isLeftAlone && movement && *movement > 0 && *movement <= kUnseenMove && _waiting < kMostWaiting;
    _waiting = waits ? _waiting + 1 : 0;
    return waits;
}

}  // namespace engine
