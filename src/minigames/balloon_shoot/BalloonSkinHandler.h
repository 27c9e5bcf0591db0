#pragma once

#include "WickFramework/characters/CharacterSkinHandler.h"

namespace mimsy {

/// Dresses a balloon at its first frame, in the skins chosen by then.
class BalloonSkinHandler : public wick::CharacterSkinHandlerBase {
public:
    /// The places in `_defaultSkinParts`.
    static constexpr std::size_t kBalloon = 0, kRope = 1;

    /// Ignored for a place that content left empty.
    void SetSkin(std::string skin, std::size_t index);
};

}  // namespace mimsy
