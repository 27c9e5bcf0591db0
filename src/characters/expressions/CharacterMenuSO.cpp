/*
 * Registers the menu asset and describes its fields to the schema, so that a menu is a list of
 * categories, each with a title, two tab images and the entries offered under it.
 */
#include "characters/expressions/CharacterMenuSO.h"

#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "engine/render/Sprite.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterMenuSO);

void ExpressionCategory::Describe(Schema<ExpressionCategory>& schema) {
    schema.Field("title", &ExpressionCategory::title)
        .Field("categoryImage", &ExpressionCategory::categoryImage)
        .Field("categoryImageNonSelected", &ExpressionCategory::categoryImageNonSelected)
        .Field("menuOptions", &ExpressionCategory::menuOptions);
}

void CharacterMenuSO::Describe(Schema<CharacterMenuSO>& schema) {
    schema.Extends<Asset>().Field("categories", &CharacterMenuSO::categories);
}

}  // namespace mimsy
