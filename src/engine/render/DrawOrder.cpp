/*
 * Puts renderers into one flat painting order that respects nested sorting groups. Each renderer
 * and each group met above one becomes a node, keyed first by its parent's id. After a single
 * sort, a walk down from the root replaces each group by its members, so nothing from outside
 * lands between them. The same climb through groups decides whether a mask reaches an entry.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {
namespace {

/// What is not loose goes behind loose items of the same order.
constexpr float kNotLoose = -std::numeric_limits<float>::infinity();

// Starts at the object itself, so a group on a renderer's own object holds that renderer.
const SortingGroup* NearestGroup(const Object* object, const Roster& roster) {
    for (; object; object = object->ParentPointer()) {
        if (const auto found = roster.groups.find(object); found != roster.groups.end()) return found->second;
    }
    return nullptr;
}

// Starts at the parent, as a search from the group's own object would find the group again and the
// climb would never end.
const SortingGroup* GroupAbove(const SortingGroup& group, const Roster& roster) {
    return group.SortsAtRoot() ? nullptr : NearestGroup(group.GetObject().ParentPointer(), roster);
}

bool IsItemLayer(SortingLayer layer) {
    return layer >= SortingLayer::ItemOrCharacter && layer <= SortingLayer::Dragging;
}

/// NaN would break the sort.
float Negated(float value) { return std::isnan(value) ? 0 : -value; }

}  // namespace

std::span<const DrawOrder::Entry> DrawOrder::Sort(std::span<Renderer* const> renderers, const Roster& roster) {
    _nodes.clear();
    _ids.clear();
    _entries.clear();
    for (Renderer* renderer : renderers) {
        const int parent = IdOf(NearestGroup(&renderer->GetObject(), roster), roster);
        const Vec3 position = renderer->GetObject().Position();
        // Only item layers outside any group sort by height: items at y 3 and y 1 get -3 and -1,
        // so the higher one comes first and lies behind.
        const bool loose = parent == kRoot && IsItemLayer(renderer->Layer());
        const Key key{parent,
                      {renderer->Layer(), renderer->Order()},
                      Negated(position.z),
                      loose ? Negated(position.y) : kNotLoose,
                      renderer->Serial()};
        _nodes.push_back({key, kRoot, renderer, nullptr});
    }
    // The parent leads the key, so one sort leaves the members of each group side by side and in order.
    std::ranges::sort(_nodes, [](const Node& a, const Node& b) { return a.key < b.key; });
    Flatten(kRoot, nullptr, nullptr);
    return _entries;
}

int DrawOrder::IdOf(const SortingGroup* group, const Roster& roster) {
    if (!group) return kRoot;
    const auto [entry, isNew] = _ids.try_emplace(group, static_cast<int>(_ids.size()));
    // Copied out before the recursion below, which may add the groups above to the same map.
    const int id = entry->second;
    if (isNew) {
        const Vec3 position = group->GetObject().Position();
        const Key key{IdOf(GroupAbove(*group, roster), roster),
                      {group->Layer(), group->Order()},
                      Negated(position.z),
                      Negated(position.y),
                      group->Serial()};
        _nodes.push_back({key, id, nullptr, group});
    }
    return id;
}

void DrawOrder::Flatten(int parent, const SortingGroup* group, const SortingGroup* outermost) {
    // Relies on the nodes being sorted with the parent leading the key.
    for (const Node& node : std::ranges::equal_range(_nodes, parent, {}, [](const Node& n) { return n.key.parent; })) {
        if (node.group) {
            Flatten(node.id, node.group, outermost ? outermost : node.group);
        } else if (outermost) {
            // Carries both the innermost group, from which Reaches climbs, and the outermost,
            // whose layer stands for all that is nested in it.
            _entries.push_back({node.renderer, group, outermost, outermost->Layer()});
        } else {
            _entries.push_back({node.renderer, nullptr, node.renderer, node.renderer->Layer()});
        }
    }
}

bool DrawOrder::Reaches(const SpriteMask& mask, const Entry& entry, const Roster& roster) {
    const SortingGroup* scope = NearestGroup(&mask.GetObject(), roster);
    SortingPlace place{entry.renderer->Layer(), entry.renderer->Order()};
    // Climbs until the entry is seen from the mask's own level. For a mask outside all groups and
    // a renderer in a group nested in another, the place compared is the outer group's; within the
    // same group, it is the renderer's own. Running out of groups first means that the entry lies
    // outside the mask's group, so the mask can't reach it.
    for (const SortingGroup* group = entry.group; group != scope; group = GroupAbove(*group, roster)) {
        if (!group) return false;
        place = {group->Layer(), group->Order()};
    }
    return mask.Reaches(place);
}

}  // namespace engine
