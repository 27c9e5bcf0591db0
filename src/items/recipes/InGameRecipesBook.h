#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/schema/BoundEvent.h"

namespace engine {
class SpriteRenderer;
}

namespace mimsy {

class ItemModelData;
class MergeMatrix;

/// A recipe book on a shelf: its page shows the two things of one recipe of `_mergeMatrix`, drawn at random among
/// those whose two inputs are both `_validIngredients` and whose result is none of `_nonValidResults`. When a child
/// merges exactly those two anywhere in the house, in either order, the page turns (`_onPageTurned`) to another
/// recipe drawn in the same way, which may be the same again. The page is not kept: each visit draws afresh.
class InGameRecipesBook : public engine::Component {
public:
    static void Describe(engine::Schema<InGameRecipesBook>& schema);

    void CreateRecipe();
    engine::Ref<ItemModelData> ShownA() const { return _itemMDA; }
    engine::Ref<ItemModelData> ShownB() const { return _itemMDB; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void HandleItemsMerged(engine::Ref<ItemModelData> itemA, engine::Ref<ItemModelData> itemB);
    /// At most `_maxWidth` wide and `_maxHeight` high, keeping its shape.
    void ScaleToFit(engine::SpriteRenderer& item) const;
    /// Its top at `_yOffset` above the slot's middle, whatever its height.
    void CenterSprite(engine::SpriteRenderer& item) const;
    void Show(engine::SpriteRenderer& slot, const ItemModelData& item) const;

    engine::Ref<engine::SpriteRenderer> _itemA;
    engine::Ref<engine::SpriteRenderer> _itemB;
    float _maxWidth = 0.2f;
    float _maxHeight = 0.3f;
    float _yOffset = 0.4f;
    engine::Ref<ItemModelData> _itemMDA;
    engine::Ref<ItemModelData> _itemMDB;
    engine::Ref<MergeMatrix> _mergeMatrix;
    std::vector<engine::Ref<ItemModelData>> _validIngredients;
    std::vector<engine::Ref<ItemModelData>> _nonValidResults;
    engine::BoundEvent<> _onPageTurned;
};

}  // namespace mimsy
