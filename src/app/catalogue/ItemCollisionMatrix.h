#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/SortingLayer.h"

namespace mimsy {

/// What dropped items on two sorting layers do where they meet.
class ItemCollisionMatrix : public engine::Asset {
public:
    struct OverlapEntry {
        static void Describe(engine::Schema<OverlapEntry>& schema);

        engine::SortingLayer layerA = engine::SortingLayer::Default;
        engine::SortingLayer layerB = engine::SortingLayer::Default;
        bool canOverlap = false;
    };

    static void Describe(engine::Schema<ItemCollisionMatrix>& schema);

    /// The first entry for the pair, in either order; true when there is none.
    bool CanOverlap(engine::SortingLayer layerA, engine::SortingLayer layerB) const;

    std::vector<OverlapEntry> OverlapEntries;
    bool DebugOverlapping = false;
};

}  // namespace mimsy
