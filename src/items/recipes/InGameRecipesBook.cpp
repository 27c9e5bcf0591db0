/*
 * Shows a random merge recipe as two ingredient icons and moves on to another when that pair is
 * merged. CreateRecipe stores the pair and draws it through Show; HandleItemsMerged compares each
 * reported merge with the stored pair. It listens only while enabled, and the first recipe is
 * drawn at the start.
 */
#include "items/recipes/InGameRecipesBook.h"

#include <algorithm>

#include "app/catalogue/MergeMatrix.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "houses/merging/MergeHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InGameRecipesBook);

void InGameRecipesBook::Describe(Schema<InGameRecipesBook>& schema) {
    schema.Extends<Component>()
        .Required("_itemA", &InGameRecipesBook::_itemA)
        .Required("_itemB", &InGameRecipesBook::_itemB)
        .Field("_maxWidth", &InGameRecipesBook::_maxWidth)
        .Field("_maxHeight", &InGameRecipesBook::_maxHeight)
        .Field("_yOffset", &InGameRecipesBook::_yOffset)
        .Required("_mergeMatrix", &InGameRecipesBook::_mergeMatrix)
        .Field("_validIngredients", &InGameRecipesBook::_validIngredients)
        .Field("_nonValidResults", &InGameRecipesBook::_nonValidResults)
        .Field("_onPageTurned", &InGameRecipesBook::_onPageTurned)
        .Shown("_itemMDA", &InGameRecipesBook::_itemMDA)
        .Shown("_itemMDB", &InGameRecipesBook::_itemMDB)
        .Operation("CreateRecipe", &InGameRecipesBook::CreateRecipe);
}

void InGameRecipesBook::OnEnable() {
    MergeHandler::OnItemsMerged.Subscribe(*this, &InGameRecipesBook::HandleItemsMerged);
}

// The event is static and does not go away with this book, so the subscription has to be ended
// here.
void InGameRecipesBook::OnDisable() { MergeHandler::OnItemsMerged.UnsubscribeAll(*this); }

void InGameRecipesBook::OnStart() { CreateRecipe(); }

void InGameRecipesBook::CreateRecipe() {
    const MergeRecipe recipe = _mergeMatrix->GetRandomValidRecipe(_validIngredients, _nonValidResults);
    // Without a full pair, the recipe and icons shown before stay in place.
    if (!recipe.InputA || !recipe.InputB) return Log::Info("No valid recipe");
    _itemMDA = recipe.InputA;
    _itemMDB = recipe.InputB;
    Show(*_itemA, *_itemMDA);
    Show(*_itemB, *_itemMDB);
}

void InGameRecipesBook::Show(SpriteRenderer& slot, const ItemModelData& item) const {
    slot.SetSprite(item.Icon);
    // The order matters: the scale is measured from the new sprite, and the centring from the
    // scaled height.
    ScaleToFit(slot);
    CenterSprite(slot);
}

void InGameRecipesBook::ScaleToFit(SpriteRenderer& item) const {
    // Back to full size before measuring, or the scale left by the previous icon would enter into
    // the new one.
    item.GetObject().SetLocalScale(Vec3(1, 1, 1));
    const Rect bounds = item.Bounds();
    if (!item.Sprite() || bounds.Width() <= 0 || bounds.Height() <= 0) return;
    // The smaller ratio keeps the proportions and fits both limits: a 4 by 1 sprite in a 2 by 2
    // space gives 0.5 and 2, so it is drawn at 2 by 0.5. Small sprites are enlarged in the same
    // way.
    const float scale = std::min(_maxWidth / bounds.Width(), _maxHeight / bounds.Height());
    item.GetObject().SetLocalScale(Vec3(scale, scale, 1));
}

void InGameRecipesBook::CenterSprite(SpriteRenderer& item) const {
    if (!item.Sprite()) return;
    const Vec3 was = item.GetObject().LocalPosition();
    // With an offset of 1 and a height of 0.5, y becomes 0.75; x is kept.
    item.GetObject().SetLocalPosition(Vec3(was.x, _yOffset - item.Bounds().Height() / 2, 0));
}

void InGameRecipesBook::HandleItemsMerged(Ref<ItemModelData> itemA, Ref<ItemModelData> itemB) {
    // The pair counts in either order, since a merge may name its two items the other way round.
    const bool isShown = (itemA == _itemMDA && itemB == _itemMDB) || (itemA == _itemMDB && itemB == _itemMDA);
    // Before any recipe is found both stored items are empty, and a merge reported with two empty
    // items would otherwise match.
    if (!isShown || !_itemMDA) return;
    CreateRecipe();
    _onPageTurned.Raise();
}

}  // namespace mimsy
