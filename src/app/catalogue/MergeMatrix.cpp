/*
 * Looks up, edits and randomly picks recipes that turn two items into a third. FindRecipe is the
 * shared search, so lookup and replacement agree on which recipe counts for a pair. AddRecipe
 * guards additions made through it against the list of mergeable items, which OnLoaded derives
 * from the recipes if content gives none.
 */
#include "app/catalogue/MergeMatrix.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {
namespace {

using engine::Log;

bool Holds(const std::vector<MergeMatrix::Item>& items, const MergeMatrix::Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

ENGINE_REGISTER(MergeMatrix);

void MergeRecipe::Describe(engine::Schema<MergeRecipe>& schema) {
    schema.Field("InputA", &MergeRecipe::InputA).Field("InputB", &MergeRecipe::InputB);
    schema.Field("Result", &MergeRecipe::Result);
}

void MergeMatrix::Describe(engine::Schema<MergeMatrix>& schema) {
    schema.Field("MergeableItems", &MergeMatrix::MergeableItems).Field("Recipes", &MergeMatrix::Recipes);
}

void MergeMatrix::OnLoaded() {
    // A list from content is kept as it is, even if some recipe uses an input outside it.
    if (!MergeableItems.empty()) return;
    for (const MergeRecipe& recipe : Recipes) {
        for (const Item& input : {recipe.InputA, recipe.InputB}) {
            // The check reads the list being built, so an input enters once: recipes with inputs
            // A, B and B, C give A, B, C.
            if (input && !IsItemMergeable(input)) MergeableItems.push_back(input);
        }
    }
}

// Returns the end of Recipes when nothing matches. The iterator must not be used after Recipes
// changes.
std::vector<MergeRecipe>::const_iterator MergeMatrix::FindRecipe(const Item& inputA, const Item& inputB) const {
    return std::ranges::find_if(Recipes, [&](const MergeRecipe& recipe) {
        return (recipe.InputA == inputA && recipe.InputB == inputB) ||
               (recipe.InputA == inputB && recipe.InputB == inputA);
    });
}

MergeMatrix::Item MergeMatrix::GetMergeResult(const Item& inputA, const Item& inputB) const {
    // Without this check, an empty argument could match a recipe whose input was left empty.
    if (!inputA || !inputB) return {};
    const auto recipe = FindRecipe(inputA, inputB);
    return recipe != Recipes.end() ? recipe->Result : Item();
}

bool MergeMatrix::IsItemMergeable(const Item& item) const { return Holds(MergeableItems, item); }

void MergeMatrix::AddRecipe(const Item& inputA, const Item& inputB, const Item& result) {
    const MergeRecipe recipe{inputA, inputB, result};
    if (!recipe.IsComplete()) {
        Log::Error("Cannot add a recipe with null inputs or result.");
    } else if (!IsItemMergeable(inputA) || !IsItemMergeable(inputB)) {
        Log::Error("Cannot add a recipe with non mergeable ItemModelData.");
    } else {
        // Appended at the end, so an earlier recipe for the same pair still takes precedence;
        // SetMergeResult is the way to replace one.
        Recipes.push_back(recipe);
    }
}

void MergeMatrix::SetMergeResult(const Item& inputA, const Item& inputB, const Item& result) {
    // Copied first, since the arguments may be those of the recipe that goes.
    const MergeRecipe recipe{inputA, inputB, result};
    if (const auto old = FindRecipe(inputA, inputB); old != Recipes.end()) Recipes.erase(old);
    // An empty result stops here, because AddRecipe would log it as an error.
    if (recipe.Result) AddRecipe(recipe.InputA, recipe.InputB, recipe.Result);
}

MergeRecipe MergeMatrix::GetRandomValidRecipe(const std::vector<Item>& availableItems,
                                              const std::vector<Item>& nonValidResults) const {
    std::vector<MergeRecipe> valid;
    // Availability means being in the list, not a count. With A, B and D available and C excluded,
    // A+B=C is dropped and A+D=E stays.
    std::ranges::copy_if(Recipes, std::back_inserter(valid), [&](const MergeRecipe& recipe) {
        return Holds(availableItems, recipe.InputA) && Holds(availableItems, recipe.InputB) &&
               !Holds(nonValidResults, recipe.Result);
    });
    if (valid.empty()) {
        Log::Warning("No se encontró ninguna receta válida. Verifica la lista de items.");
        return {};
    }
    return valid[engine::Random::Index(valid.size())];
}

}  // namespace mimsy
