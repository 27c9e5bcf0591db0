/*
 * Ties the stored keys of a character asset to its members. Portrait, silhouette and skeleton are
 * declared as required; the remaining keys are plain fields.
 */
#include "app/cast/CharacterSO.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Rig.h"

namespace mimsy {

ENGINE_REGISTER(CharacterSO);

void CharacterSO::Describe(engine::Schema<CharacterSO>& schema) {
    // Keys are spelled as the members are, "silouetteSprite" included, so content has to use that
    // spelling.
    schema.Field("tag", &CharacterSO::tag)
        .Field("characterName", &CharacterSO::characterName)
        .Field("description", &CharacterSO::description)
        .Required("portrait", &CharacterSO::portrait)
        .Required("silouetteSprite", &CharacterSO::silouetteSprite)
        .Field("colorRepresentation", &CharacterSO::colorRepresentation)
        .Field("backdropColor", &CharacterSO::backdropColor)
        .Required("skeletonAsset", &CharacterSO::skeletonAsset)
        .Field("games", &CharacterSO::games)
        .Field("expressionsSO", &CharacterSO::expressionsSO);
}

}  // namespace mimsy
