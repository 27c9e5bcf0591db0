/*
 * Picks one pressable out of the hits under a finger by working inwards through containers. At
 * each level the hits that lie inside another hit are set aside, and the best of the rest is found
 * by pairwise comparison. The search then repeats among the winner's own contents, and the
 * innermost winner is returned.
 */
#include "app/touch/PressRanking.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Component.h"

namespace mimsy {

using namespace engine;

namespace {

using Pressables = std::vector<Ref<IPressable>>;

/// Loose things stand on a floor, where the lower is nearer. Inside a container the sorting order says more.
enum class Among { LooseThings, Contents };

bool Has(std::span<const Ref<IPressable>> list, const Ref<IPressable>& pressable) {
    return std::ranges::find(list, pressable) != list.end();
}

int GlobalPriority(GlobalInputLayer layer) {
    switch (layer) {
        case GlobalInputLayer::UI: return 3;
        case GlobalInputLayer::Reward: return 2;
        case GlobalInputLayer::Global: return 1;
    }
    return 0;
}

// Tuples compare from left to right, so a raycast target beats a non-target whatever their layers,
// and depth counts only between equals in both.
auto LayerRank(const IPressable& pressable) {
    return std::tuple(pressable.RaycastTarget(), GlobalPriority(pressable.GlobalGroup()), pressable.LayerDepth());
}

/// The newer of two equals is drawn in front.
std::uint64_t Newness(const Ref<IPressable>& pressable) {
    const auto component = pressable.As<Component>();
    return component ? component->Serial() : 0;
}

// Take orders 5 and 1 at heights 2 and 0: among loose things the second wins because it is lower,
// among contents the first wins by its order.
bool Beats(const Ref<IPressable>& a, const Ref<IPressable>& b, Among among) {
    if (LayerRank(*a) != LayerRank(*b)) return LayerRank(*a) > LayerRank(*b);

    const bool ordersDiffer = a->LayoutOrder() != b->LayoutOrder();
    const bool heightsDiffer = !Approximately(a->YPosition(), b->YPosition());
    if (ordersDiffer && (among == Among::Contents || !heightsDiffer)) return a->LayoutOrder() > b->LayoutOrder();
    if (heightsDiffer) return a->YPosition() < b->YPosition();
    return Newness(a) > Newness(b);
}

Ref<IPressable> Best(const Pressables& candidates, Among among) {
    Ref<IPressable> best;
    for (const auto& candidate : candidates) {
        if (!best || Beats(candidate, best, among)) best = candidate;
    }
    return best;
}

void CollectContents(const IPressable& container, Pressables& contents) {
    for (const auto& inner : container.ContainedPressables()) {
        // Skipping what is already collected also ends the recursion when two containers hold each
        // other.
        if (!inner || Has(contents, inner)) continue;
        contents.push_back(inner);
        CollectContents(*inner, contents);
    }
}

/// One level at a time, or a basket on a table would win over the apple in it.
Ref<IPressable> TopOf(std::span<const Ref<IPressable>> hits, Among among) {
    Pressables nested;
    for (const auto& hit : hits) CollectContents(*hit, nested);

    Pressables outermost(hits.begin(), hits.end());
    std::erase_if(outermost, [&](const auto& hit) { return Has(nested, hit); });
    const auto top = Best(outermost, among);
    if (!top) return {};

    Pressables contents = top->ContainedPressables();
    // An inner thing counts only if the finger hit it too. With none left, the recursive call gets
    // an empty list and returns empty, so the container itself wins.
    std::erase_if(contents, [&](const auto& inner) { return !inner || !Has(hits, inner); });
    const auto inner = TopOf(contents, Among::Contents);
    return inner ? inner : top;
}

}  // namespace

Ref<IPressable> TopPressable(std::span<const Ref<IPressable>> hits) { return TopOf(hits, Among::LooseThings); }

}  // namespace mimsy
