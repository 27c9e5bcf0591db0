/*
 * Turns content nodes into plain values, and values back into nodes for tools. The parsers check
 * the shape of a node first and fail at the node concerned, so that the message leads to the right
 * place. Lists of floats go through Numbers, which makes indexing up to the fewest count valid;
 * anything beyond it needs a check of the size.
 */
#include "engine/schema/Codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/Component.h"

#include "engine/core/HexColor.h"

namespace engine {
namespace {

// Both limits are inclusive, and the result has as many numbers as the list.
std::vector<float> Numbers(const Node& node, std::size_t fewest, std::size_t most) {
    const std::vector<Node>& items = node.AsList();
    if (items.size() < fewest || items.size() > most) {
        const std::string count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
        node.Fail(fmt::format("Expected a list of {} numbers, found {}.", count, items.size()));
    }
    std::vector<float> numbers;
    for (const Node& item : items) numbers.push_back(item.AsFloat());
    return numbers;
}

/// The slope of the straight line between two keys.
float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    // Two keys may share a time, which would otherwise divide by zero.
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

}  // namespace

bool ParseBool(const Node& node) { return node.AsBool(); }
std::string ParseText(const Node& node) { return node.IsNull() ? "" : node.AsText(); }

Vec2 ParseVec2(const Node& node) {
    if (node.IsScalar()) return Vec2(node.AsFloat());
    const auto n = Numbers(node, 2, 2);
    return {n[0], n[1]};
}

// Reads the items as integers, not through Numbers, and has no form with a single number.
Vec2i ParseVec2i(const Node& node) {
    detail::RequireCount(node, 2);
    return {node.AsList()[0].AsInt(), node.AsList()[1].AsInt()};
}

// The list [1, 2] gives (1, 2, 0), while the number 2 alone fills all three parts.
Vec3 ParseVec3(const Node& node) {
    if (node.IsScalar()) return Vec3(node.AsFloat());
    const auto n = Numbers(node, 2, 3);
    return {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

Vec4 ParseVec4(const Node& node) {
    if (node.IsScalar()) return Vec4(node.AsFloat());
    const auto n = Numbers(node, 4, 4);
    return {n[0], n[1], n[2], n[3]};
}

// The last two numbers are a size, not the opposite corner.
Rect ParseRect(const Node& node) {
    const auto n = Numbers(node, 4, 4);
    return Rect::FromCorner({n[0], n[1]}, {n[2], n[3]});
}

Color ParseColor(const Node& node) {
    // An unquoted #RRGGBB arrives here as null, because the rest of its line was dropped as a
    // comment.
    if (node.IsNull()) node.Fail("A colour needs quotes, since # begins a comment: \"#RRGGBB\".");
    if (node.IsList()) {
        const auto n = Numbers(node, 3, 4);
        // Three numbers mean an opaque colour.
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
    if (node.AsText() == "white") return Color::White();
    if (node.AsText() == "black") return Color::Black();
    if (node.AsText() == "clear") return Color::Clear();
    if (const std::optional<Color> color = ParseHexColor(node.AsText())) return *color;
    node.Fail(fmt::format("'{}' is no colour. Write \"#RRGGBB\" or \"#RRGGBBAA\".", node.AsText()));
}

// A key is [time, value], with one slope for both sides, or with an incoming and an outgoing
// slope. Equal times pass; only going back in time fails.
Curve ParseCurve(const Node& node) {
    const std::vector<Node>& items = node.AsList();
    std::vector<Curve::Key> keys;
    for (const Node& item : items) {
        const auto n = Numbers(item, 2, 4);
        if (!keys.empty() && n[0] < keys.back().time) item.Fail("The keys of a curve go in order of time.");
        // With three numbers `n.back()` is `n[2]`, so the one slope serves both sides.
        keys.push_back(n.size() == 2 ? Curve::Key{n[0], n[1]} : Curve::Key{n[0], n[1], n[2], n.back()});
    }
    // Needs a second pass, since an outgoing slope depends on the next key. For [0, 0], [2, 4],
    // [3, 4] the middle key gets 2 coming in and 0 going out, which makes both stretches straight.
    // Keys with slopes of their own are left alone.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (items[i].AsList().size() > 2) continue;
        if (i > 0) keys[i].inSlope = SlopeBetween(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outSlope = SlopeBetween(keys[i], keys[i + 1]);
    }
    return Curve(std::move(keys));
}

// A list of flags is joined bit by bit, and an empty list gives 0. For an enumeration without
// flags a list gets no such treatment and is taken as text.
int ParseEnumValue(const Node& node, const EnumTable& table) {
    if (table.IsFlags() && node.IsList()) {
        int flags = 0;
        for (const Node& item : node.AsList()) flags |= ParseEnumValue(item, table);
        return flags;
    }
    if (const auto value = table.ValueOf(node.AsText())) return *value;
    node.Fail(fmt::format("Unknown value '{}'. {}", node.AsText(), Suggest(node.AsText(), table.Names())));
}

Node Codec<bool>::Show(const bool& value) { return value; }
Node Codec<std::string>::Show(const std::string& value) { return value; }
Node Codec<Vec2>::Show(const Vec2& v) { return Node::List({v.x, v.y}); }
Node Codec<Vec2i>::Show(const Vec2i& v) { return Node::List({v.x, v.y}); }
Node Codec<Vec3>::Show(const Vec3& v) { return Node::List({v.x, v.y, v.z}); }
Node Codec<Vec4>::Show(const Vec4& v) { return Node::List({v.x, v.y, v.z, v.w}); }
// Corner and size, the same order that ParseRect takes.
Node Codec<Rect>::Show(const Rect& r) { return Node::List({r.min.x, r.min.y, r.Width(), r.Height()}); }
Node Codec<Color>::Show(const Color& c) { return Node::List({c.r, c.g, c.b, c.a}); }

Node Codec<Curve>::Show(const Curve& value) {
    Node keys = Node::List();
    // Writes out both slopes, so that reading the list again does not derive them anew.
    for (const Curve::Key& key : value.Keys()) keys.Add(Node::List({key.time, key.value, key.inSlope, key.outSlope}));
    return keys;
}

// A component is shown by its object's path alone, so two components of one object look the same
// here.
Node ShowReference(const Ref<Entity>& target) {
    if (const auto component = target.As<Component>()) return component->GetObject().Path();
    return target ? Node(target->Label()) : Node();
}

// A key becomes a node of its own, which needs the entry's source for errors in the key to point
// to its line.
Node detail::KeyOf(const Node& entry) {
    Node key = entry.Key();
    key.SetSource(entry.Where());
    return key;
}

void detail::RequireCount(const Node& list, std::size_t count) {
    if (list.AsList().size() != count)
        list.Fail(fmt::format("Expected a list of {}, found {}.", count, list.AsList().size()));
}

}  // namespace engine
