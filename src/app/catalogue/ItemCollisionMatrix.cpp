/*
 * Decides whether items on two sorting layers may overlap, by searching a list of pairs that comes
 * from content.
 */
#include "app/catalogue/ItemCollisionMatrix.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace mimsy {

ENGINE_REGISTER(ItemCollisionMatrix);

void ItemCollisionMatrix::OverlapEntry::Describe(engine::Schema<OverlapEntry>& schema) {
    schema.Field("layerA", &OverlapEntry::layerA).Field("layerB", &OverlapEntry::layerB);
    schema.Field("canOverlap", &OverlapEntry::canOverlap);
}

void ItemCollisionMatrix::Describe(engine::Schema<ItemCollisionMatrix>& schema) {
    schema.Field("OverlapEntries", &ItemCollisionMatrix::OverlapEntries);
    schema.Field("DebugOverlapping", &ItemCollisionMatrix::DebugOverlapping);
}

bool ItemCollisionMatrix::CanOverlap(engine::SortingLayer layerA, engine::SortingLayer layerB) const {
    if (DebugOverlapping) engine::Log::Info("Can Overlap? {} && {}", layerA, layerB);
    // Both orders match, so one entry for layers A and B also answers for B and A.
    const auto entry = std::ranges::find_if(OverlapEntries, [&](const OverlapEntry& each) {
        return (each.layerA == layerA && each.layerB == layerB) || (each.layerA == layerB && each.layerB == layerA);
    });
    // A pair without an entry may overlap, whereas an entry that does not set canOverlap forbids
    // it, since that member starts as false.
    return entry == OverlapEntries.end() || entry->canOverlap;
}

}  // namespace mimsy
