#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Roster.h"
#include "engine/render/SpriteMask.h"

namespace engine {

/// Sorts renderers back to front: by layer, then order, then depth (higher z behind), then, among loose items, lower y
/// in front, then by age. A sorting group takes one place for all its members, which sort among themselves likewise.
/// Loose items are groups, and renderers on an item layer that are in no group.
class DrawOrder {
public:
    struct Entry {
        Renderer* renderer;
        const SortingGroup* group;  ///< The nearest; null for none.
        const void* figure;         ///< The outermost group, or else the renderer: what one outline goes round.
        SortingLayer rootLayer;     ///< The layer of that figure.
    };

    /// The result is valid until the next call.
    std::span<const Entry> Sort(std::span<Renderer* const> renderers, const Roster& roster);

    /// Whether a mask cuts an entry, given its group and its range.
    static bool Reaches(const SpriteMask& mask, const Entry& entry, const Roster& roster);

private:
    static constexpr int kRoot = -1;

    struct Key {
        int parent;
        SortingPlace place;
        float nearness;
        float lowness;
        std::uint64_t serial;

        auto operator<=>(const Key&) const = default;
    };

    struct Node {
        Key key;
        int id;  ///< What the `parent` of a group's members holds.
        Renderer* renderer;
        const SortingGroup* group;
    };

    int IdOf(const SortingGroup* group, const Roster& roster);
    void Flatten(int parent, const SortingGroup* group, const SortingGroup* outermost);

    std::vector<Node> _nodes;
    std::unordered_map<const SortingGroup*, int> _ids;
    std::vector<Entry> _entries;
};

}  // namespace engine
