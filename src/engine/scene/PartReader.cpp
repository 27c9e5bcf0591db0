/*
 * Turns the text of a reference into an object or component of the tree that is being built.
 * FindPart leads a path to a part, and Pick then chooses the object or one of its components by
 * kind. Text that leads to no part goes on to the asset reader if it could be an asset, and
 * otherwise fails with a suggestion. The searches use the Part tree with its parent pointers, so
 * that tree must outlive the reader.
 */
#include "engine/scene/PartReader.h"

#include <fmt/format.h>

#include <deque>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

using Part = ObjectBuilder::Part;

bool IsCalled(const Part& part, std::string_view name) {
    return part.node->Key() == name || part.object->Name() == name;
}

/// The first part that passes the test: below `start`, shallowest first, then below each of its ancestors in turn.
template <class Test>
const Part* SearchOutwards(const Part& start, Test test) {
    // The subtree that the last round covered, left out when the search moves up. From B, whose
    // parent A also has a child C, the order is B and what is below it, then A, then C.
    const Part* searched = nullptr;
    for (const Part* top = &start; top; searched = std::exchange(top, top->parent)) {
        for (std::deque<const Part*> queue{top}; !queue.empty(); queue.pop_front()) {
            if (const Part* found = test(*queue.front())) return found;
            for (const Part& child : queue.front()->children) {
                if (&child != searched) queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

/// Walks a path of children's names, "." and "..".
const Part* Follow(const Part* part, std::string_view path) {
    // An empty path gives the part itself, and ".." above the root gives null, which ends the
    // walk. The last step has no slash after it, hence the min that keeps the prefix within the
    // text.
    while (part && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            part = part->parent;
        } else if (step != ".") {
            const auto child =
                std::ranges::find_if(part->children, [&](const Part& each) { return IsCalled(each, step); });
            part = child == part->children.end() ? nullptr : &*child;
        }
    }
    return part;
}

/// The object itself or one of its components; `key`, when given, picks a component as it was written.
Ref<Entity> Pick(const Part& part, const RefKind& kind, std::string_view key = {}) {
    // Without a key the object itself comes before its components. With a key only a component can
    // match.
    if (key.empty() && kind.matches(*part.object)) return part.object;
    for (const auto& [component, node] : part.members) {
        if ((key.empty() || node->Key() == key) && kind.matches(*component)) return component;
    }
    return {};
}

}  // namespace

// A path that is empty or starts with a dot is followed from this part. Otherwise its first name
// is searched outwards, and a part of that name counts only if the rest of the path leads
// somewhere from it: for "Door/Hinge", a nearer Door without a Hinge is passed over.
const Part* PartReader::FindPart(std::string_view path) const {
    if (path.empty() || path.starts_with('.')) return Follow(&_part, path);
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    return SearchOutwards(_part,
                          [&](const Part& each) { return IsCalled(each, first) ? Follow(&each, rest) : nullptr; });
}

Ref<Entity> PartReader::Resolve(const Node& reference, const RefKind& kind) {
    if (kind.isAsset || !reference.IsScalar() || reference.AsText().empty())
        return AssetReader::Resolve(reference, kind);

    const std::string_view text = reference.AsText();
    if (text == "^") {
        if (const Ref<Entity> nearest = Nearest(kind)) return nearest;
        reference.Fail(fmt::format("There is no {} anywhere near.", ShortName(kind.type)));
    }
    // Without a colon the whole text is the path and the key below is empty. "Door:Hinge" gives
    // the path "Door" and the key "Hinge", and ":Hinge" looks on this object itself.
    const auto colon = std::min(text.find(':'), text.size());
    const Part* part = FindPart(text.substr(0, colon));
    if (!part) {
        // Text in the form of an asset path goes to the asset reader even if no such asset exists,
        // so the failure is then reported there and not as an unknown object.
        const bool looksLikeAsset = std::islower(text.front()) && text.find('/') != text.npos;
        if (!looksLikeAsset && !Assets::Exists(text)) FailUnknown(reference);
        return AssetReader::Resolve(reference, kind);
    }
    if (const Ref<Entity> found = Pick(*part, kind, text.substr(std::min(colon + 1, text.size())))) return found;
    reference.Fail(fmt::format("'{}' ({}) has no {}.", text, part->object->Path(), ShortName(kind.type)));
}

Ref<Entity> PartReader::Nearest(const RefKind& kind) {
    // Own part and ancestors come first, so a match on a distant ancestor wins over one on a child
    // or sibling.
    for (const Part* part = &_part; part; part = part->parent) {
        if (const Ref<Entity> found = Pick(*part, kind)) return found;
    }
    const Part* other = SearchOutwards(_part, [&](const Part& each) { return Pick(each, kind) ? &each : nullptr; });
    return other ? Pick(*other, kind) : Ref<Entity>();
}

Ref<Entity> PartReader::Own(const RefKind& kind) { return Pick(_part, kind); }

void PartReader::FailUnknown(const Node& reference) const {
    std::vector<std::string> names;
    // The test never accepts a part, so the search runs through the whole tree and collects each
    // name once per object.
    SearchOutwards(_part, [&](const Part& each) -> const Part* {
        names.push_back(each.object->Name());
        return nullptr;
    });
    reference.Fail(
        fmt::format("There is no object '{}' here. {}", reference.AsText(), Suggest(reference.AsText(), names)));
}

}  // namespace engine
