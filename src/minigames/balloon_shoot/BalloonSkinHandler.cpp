/*
 * Replaces a skin part, but leaves alone an index beyond the list or a part that is empty.
 */
#include "minigames/balloon_shoot/BalloonSkinHandler.h"

namespace mimsy {

ENGINE_REGISTER(BalloonSkinHandler);

void BalloonSkinHandler::SetSkin(std::string skin, std::size_t index) {
    if (index < _defaultSkinParts.size() && !_defaultSkinParts[index].empty()) {
        _defaultSkinParts[index] = std::move(skin);
    }
}

}  // namespace mimsy
