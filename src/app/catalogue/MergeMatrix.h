#pragma once

#include <vector>

#include "app/catalogue/ItemModelData.h"

namespace mimsy {

/// Two things that make a third, whichever is dropped on the other. The empty recipe names nothing.
struct MergeRecipe {
    static void Describe(engine::Schema<MergeRecipe>& schema);

    bool IsComplete() const { return InputA && InputB && Result; }

    engine::Ref<ItemModelData> InputA;
    engine::Ref<ItemModelData> InputB;
    engine::Ref<ItemModelData> Result;
};

/// A table of merge recipes. Where two share their inputs, the first counts.
class MergeMatrix : public engine::Asset {
public:
    using Item = engine::Ref<ItemModelData>;

    static void Describe(engine::Schema<MergeMatrix>& schema);

    /// Empty when the two make nothing.
    Item GetMergeResult(const Item& inputA, const Item& inputB) const;
    bool IsItemMergeable(const Item& item) const;
    /// Refused with an error when anything is missing or an input is not mergeable.
    void AddRecipe(const Item& inputA, const Item& inputB, const Item& result);
    /// Replaces the pair's recipe. An empty result only removes it.
    void SetMergeResult(const Item& inputA, const Item& inputB, const Item& result);
    /// The empty recipe, with a warning, when nothing new can be made of what is available.
    MergeRecipe GetRandomValidRecipe(const std::vector<Item>& availableItems,
                                     const std::vector<Item>& nonValidResults) const;

    /// When content leaves it out, it holds the inputs of the recipes.
    std::vector<Item> MergeableItems;
    std::vector<MergeRecipe> Recipes;

protected:
    void OnLoaded() override;

private:
    std::vector<MergeRecipe>::const_iterator FindRecipe(const Item& inputA, const Item& inputB) const;
};

}  // namespace mimsy
