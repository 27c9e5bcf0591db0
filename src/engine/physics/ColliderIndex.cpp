/*
 * Files the bounds of enabled colliders in a Box2D tree and answers area queries from it. A change
 * puts the collider on two lists: `_misfiled`, which is worked off before a query reads the tree,
 * and `_changed`, which `TakeChanged` hands over. A flag in the entry for each list keeps repeated
 * changes from listing it again.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Solid.h"

namespace engine::physics {
namespace {

b2AABB ToSolverBox(const Rect& box) { return {ToSolver(box.min), ToSolver(box.max)}; }

std::vector<Ref<Collider>> InCreationOrder(std::vector<Ref<Collider>> colliders) {
    // A reference whose collider is gone has no serial to read, so it counts as 0.
    std::ranges::sort(colliders, {}, [](const Ref<Collider>& each) { return each ? each->Serial() : 0; });
    return colliders;
}

}  // namespace

ColliderIndex::ColliderIndex() : _tree(std::make_unique<b2DynamicTree>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    // Counting starts at 1, which leaves 0 free for `StayOf` to mean absent.
    _entries.try_emplace(&collider, Entry{.collider = &collider, .stay = ++_stays});
    MarkChanged(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    const auto found = _entries.find(&collider);
    if (found == _entries.end()) return;
    // The leaf points at the entry, so it has to go before the entry is erased.
    Unfile(found->second);
    // If `reported` is set, the collider is already on the list. Its place in `_misfiled` may
    // stay, since `RefileChanged` skips whatever has no entry.
    if (!found->second.reported) _changed.emplace_back(&collider);
    _entries.erase(found);
}

void ColliderIndex::MarkChanged(Collider& collider) {
    const auto found = _entries.find(&collider);
    if (found == _entries.end()) return;
    if (!std::exchange(found->second.misfiled, true)) _misfiled.emplace_back(&collider);
    if (!std::exchange(found->second.reported, true)) _changed.emplace_back(&collider);
}

std::vector<Ref<Collider>> ColliderIndex::Near(const Rect& area) { return InCreationOrder(NearInAnyOrder(area)); }

std::vector<Ref<Collider>> ColliderIndex::NearInAnyOrder(const Rect& area) {
    struct Collector {
        const b2DynamicTree& tree;
        std::vector<Ref<Collider>> found;

        bool QueryCallback(int leaf) {
            found.push_back(static_cast<const Entry*>(tree.GetUserData(leaf))->collider);
            // Returning true lets the tree go on to the next leaf.
            return true;
        }
    };

    RefileChanged();
    Collector collector{*_tree, {}};
    // Box2D pads the boxes it stores, so colliders slightly outside the area can turn up. A caller
    // that needs certainty must test the shapes.
    _tree->Query(&collector, ToSolverBox(area));
    return std::move(collector.found);
}

std::vector<Ref<Collider>> ColliderIndex::All() const {
    std::vector<Ref<Collider>> all;
    for (const auto& [collider, entry] : _entries) all.push_back(collider);
    return InCreationOrder(std::move(all));
}

std::uint64_t ColliderIndex::StayOf(const Ref<Collider>& collider) const {
    const auto found = _entries.find(collider);
    return found == _entries.end() ? 0 : found->second.stay;
}

std::vector<Ref<Collider>> ColliderIndex::TakeChanged() {
    RefileChanged();
    for (const Ref<Collider>& collider : _changed) {
        // Clearing the flag lets the next change be listed again. Removed colliders have no entry
        // left to clear.
        if (const auto found = _entries.find(collider); found != _entries.end()) found->second.reported = false;
    }
    return InCreationOrder(std::exchange(_changed, {}));
}

void ColliderIndex::RefileChanged() {
    // The list is emptied before the loop, so a mark made meanwhile would go to a fresh list and
    // not disturb the iteration.
    for (const Ref<Collider>& collider : std::exchange(_misfiled, {})) {
        if (const auto found = _entries.find(collider); found != _entries.end()) Refile(found->second);
    }
}

void ColliderIndex::Refile(Entry& entry) {
    entry.misfiled = false;
    const Figure& shape = entry.collider->Shape();
    if (shape.IsEmpty()) {
        // An empty shape has no leaf but keeps its entry, so it is filed again once a change gives
        // it an area.
        Unfile(entry);
    } else if (entry.leaf == kNoLeaf) {
        // The tree keeps this pointer. Entries of an `unordered_map` stay at their address when it
        // grows, so it holds until the entry is erased.
        entry.leaf = _tree->CreateProxy(ToSolverBox(shape.Bounds()), &entry);
    } else {
        _tree->MoveProxy(entry.leaf, ToSolverBox(shape.Bounds()), b2Vec2_zero);
    }
}

void ColliderIndex::Unfile(Entry& entry) {
    // Resetting the leaf in the same step makes a second call do nothing.
    if (entry.leaf != kNoLeaf) _tree->DestroyProxy(std::exchange(entry.leaf, kNoLeaf));
}

}  // namespace engine::physics
