/*
 * Registers the character template as an asset and marks both its kind and its prefab as required.
 */
#include "houses/house/CharacterModelDataSO.h"

namespace mimsy {

ENGINE_REGISTER(CharacterModelDataSO);

void CharacterModelDataSO::Describe(engine::Schema<CharacterModelDataSO>& schema) {
    schema.Required("Type", &CharacterModelDataSO::Type).Required("Prefab", &CharacterModelDataSO::Prefab);
}

}  // namespace mimsy
