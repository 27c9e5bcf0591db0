/*
 * Holds one character's pictures, refuses at load any set that could not fill a card, and turns
 * card indexes into pictures.
 */
#include "minigames/find_it/FindItCardSO.h"

#include <algorithm>

#include "engine/data/Node.h"
#include "engine/render/Sprite.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FindItCardSO);

void FindItCardSO::Describe(Schema<FindItCardSO>& schema) {
    schema.Required("mainCharacter", &FindItCardSO::_mainCharacter)
        .Required("faceSprites", &FindItCardSO::_faceSprites)
        .Required("eyesSprites", &FindItCardSO::_eyesSprites)
        .Required("glassesSprites", &FindItCardSO::_glassesSprites)
        .Required("complementSprites", &FindItCardSO::_complementSprites);
}

void FindItCardSO::OnLoaded() {
    const std::vector<const Sprites*> lists{&_faceSprites, &_eyesSprites, &_glassesSprites, &_complementSprites};
    if (std::ranges::any_of(lists, [](const Sprites* list) { return list->empty(); })) {
        throw ContentError("a face needs a picture in each of its four lists");
    }
    // FindItModel redraws a look-alike until it differs from the reference, which could never
    // happen if one face were all a set could make.
    if (std::ranges::all_of(lists, [](const Sprites* list) { return list->size() == 1; })) {
        throw ContentError("a face needs a list with two pictures at least, or every card is the same");
    }
}

// Negatives are raised to 0 before the cast, which would otherwise make them huge. Of three
// pictures, -2 gives the first and 7 the last.
Ref<Sprite> FindItCardSO::Clamped(const Sprites& sprites, int index) {
    if (sprites.empty()) return {};
    return sprites[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, sprites.size() - 1)];
}

}  // namespace mimsy
