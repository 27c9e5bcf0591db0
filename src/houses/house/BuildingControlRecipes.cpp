// What a house's recipe tables say.

#include <algorithm>

#include "app/catalogue/MergeMatrix.h"
#include "engine/core/Log.h"
#include "houses/house/BuildingControl.h"

namespace mimsy {
namespace {

using engine::Log;
using engine::Ref;

bool Makes(const MergeRecipe& recipe, const std::string& a, const std::string& b) {
    // Tested first because the IDs and the result's name are read below, the name even for a
    // recipe that does not match.
    if (!recipe.IsComplete()) {
        Log::Warning("⚠️ [GetMergeResult] Receta mal definida (null en campos clave).");
        return false;
    }
    const std::string& first = recipe.InputA->ID;
    const std::string& second = recipe.InputB->ID;
    Log::Info("🔍 [GetMergeResult] Comparando receta: {} + {} => {}", first, second, recipe.Result->Name());
    // The order does not matter: a recipe 1 + 2 answers to 1, 2 and to 2, 1. A recipe 1 + 1 needs
    // the same ID twice, so 1, 2 fails it.
    return (first == a && second == b) || (first == b && second == a);
}

}  // namespace

bool BuildingControl::IsMergeable(const Ref<ItemModelData>& kind) const {
    const auto isThatKind = [&](const auto& item) { return item && item->ID == kind->ID; };
    // The kind is tested before any_of runs the lambda that dereferences it, so an empty one is
    // simply not mergeable.
    return kind && std::ranges::any_of(_mergeMatrixList, [&](const auto& matrix) {
               return matrix && std::ranges::any_of(matrix->MergeableItems, isThatKind);
           });
}

// Both arguments must be set, as their IDs are read at once for the log. The first match wins, by
// matrix and then by recipe: if two matrices combine the same pair, the earlier in the list
// decides.
Ref<ItemModelData> BuildingControl::GetMergeResult(const Ref<ItemModelData>& dataA,
                                                   const Ref<ItemModelData>& dataB) const {
    Log::Info("📦 [GetMergeResult] Total de matrices disponibles: {}", _mergeMatrixList.size());
    Log::Info("🧪 [GetMergeResult] Buscando combinación entre IDs: '{}' + '{}'", dataA->ID, dataB->ID);
    for (const auto& matrix : _mergeMatrixList) {
        if (!matrix) {
            Log::Warning("⚠️ [GetMergeResult] Matriz null o sin recetas.");
            continue;
        }
        for (const MergeRecipe& recipe : matrix->Recipes) {
            if (!Makes(recipe, dataA->ID, dataB->ID)) continue;
            Log::Info("✅ [GetMergeResult] ¡Combinación encontrada! Resultado: {}", recipe.Result->Name());
            return recipe.Result;
        }
    }
    Log::Info("❌ [GetMergeResult] No se encontró ninguna combinación con esos IDs.");
    return {};
}

}  // namespace mimsy
