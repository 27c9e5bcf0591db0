/*
 * Implements the tree that content is read into, and the errors that point back into it. A node is
 * null, a scalar kept as text, a list or a map, and its children carry their keys themselves.
 * Numbers and booleans are parsed from the text when asked for. A mismatch ends in Fail, which
 * throws a ContentError with the node's source, while Suggest adds the likeliest correct name.
 */
#include "engine/data/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <numeric>
#include <set>
#include <utility>

namespace engine {
namespace {

// Counts the insertions, deletions and replacements between two names, ignoring case, so "Colour"
// and "color" are 1 apart. One row of the usual table is enough: row[j] is the distance from the
// letters of `a` read so far to the first j of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[j - 1]));
            // Stores the new cell and keeps the old one, which is the diagonal neighbour of the
            // next column.
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + differs}));
        }
    }
    return row.back();
}

std::string Described(const Node& node) {
    if (node.IsScalar()) return fmt::format("'{}'", node.AsText());
    return node.IsList() ? "a list" : node.IsMap() ? "a map" : "nothing";
}

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    const std::string field = node.Key().empty() ? "" : fmt::format(" for '{}'", node.Key());
    node.Fail(fmt::format("Expected {}{}, found {}.", expected, field, Described(node)));
}

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    if (!node.IsScalar()) FailExpecting(node, expected);
    std::string_view text = node.AsText();
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number and "1.5" is no whole number.
    if (error != std::errc{} || end != text.data() + text.size()) FailExpecting(node, expected);
    return value;
}

}  // namespace

Source Source::At(std::string_view file, int line) {
    static std::mutex mutex;
    // Never freed, and a set does not move its elements, so the pointers handed out stay valid
    // until the program ends. Equal names share one pointer, so files can be compared by address.
    static auto* names = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    const auto known = names->find(file);
    return {&*(known != names->end() ? known : names->emplace(file).first), line};
}

std::string Source::ToString() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

ContentError::ContentError(Source where, const std::string& problem)
    : runtime_error(where.file ? where.ToString() + ": " + problem : problem), _hasSource(where.file != nullptr) {}

std::string Suggest(std::string_view wrong, std::span<const std::string> known) {
    constexpr std::size_t kMostToList = 24;
    if (known.empty()) return {};
    const auto distance = [wrong](const std::string& name) { return EditDistance(wrong, name); };
    const std::string& nearest = *std::ranges::min_element(known, {}, distance);
    // Allows 2 edits up to 8 letters and a third of the length beyond: 4 for a name of 12.
    // Anything further off is no likely slip, so the names are listed instead, if they are few.
    if (distance(nearest) <= std::max<std::size_t>(2, wrong.size() / 3)) {
        return fmt::format("Did you mean '{}'?", nearest);
    }
    return known.size() <= kMostToList ? fmt::format("There are: {}.", fmt::join(known, ", "))
                                       : fmt::format("The nearest is '{}'.", nearest);
}

Node::Node(bool value) : _kind(Kind::Scalar), _isLiteral(true), _text(value ? "true" : "false") {}
Node::Node(int value) : _kind(Kind::Scalar), _isLiteral(true), _text(std::to_string(value)) {}
// fmt writes the shortest text that reads back as the same float.
Node::Node(float value) : _kind(Kind::Scalar), _isLiteral(true), _text(fmt::format("{}", value)) {}

Node Node::List(std::vector<Node> items) {
    Node list;
    list._kind = Kind::List;
    list._children = std::move(items);
    return list;
}

Node Node::Map(std::initializer_list<std::pair<std::string, Node>> entries) {
    Node map;
    map._kind = Kind::Map;
    // Goes through Set, so the last of two equal keys wins.
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return _text;
}

bool Node::AsBool() const {
    if (_text != "true" && _text != "false") FailExpecting(*this, "true or false");
    return _text == "true";
}

int Node::AsInt() const { return ParseNumber<int>(*this, "a whole number"); }
float Node::AsFloat() const { return ParseNumber<float>(*this, "a number"); }

const std::vector<Node>& Node::AsList() const {
    // Null passes as an empty list, so a key that is absent can be looped over without a check.
    // AsMap does the same.
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return _children;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return _children;
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    // Searches in order, as the children stay in the order they were written.
    const auto found = std::ranges::find(_children, key, &Node::_key);
    return found == _children.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).Find(key)); }

const Node& Node::operator[](std::string_view key) const {
    // One shared null node stands for whatever is absent, so lookups can be chained and the
    // reference stays valid.
    static const Node kNothing;
    const Node* found = Find(key);
    return found ? *found : kNothing;
}

const Node& Node::Require(std::string_view key) const {
    const Node* found = Find(key);
    if (!found) Fail(fmt::format("'{}' is missing.", key));
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry._key) != keys.end()) continue;
        const std::vector<std::string> known(keys.begin(), keys.end());
        entry.Fail(fmt::format("Unknown key '{}'. {}", entry._key, Suggest(entry._key, known)));
    }
}

Node& Node::Set(std::string key, Node value) {
    // Set first, because Find finds nothing in a node that is not yet a map.
    _kind = Kind::Map;
    value._key = std::move(key);
    // An existing entry is replaced where it stands and keeps its place in the order. The returned
    // reference holds only until the children next change.
    if (Node* existing = Find(value._key)) return *existing = std::move(value);
    return _children.emplace_back(std::move(value));
}

Node& Node::Add(Node item) {
    _kind = Kind::List;
    item._key.clear();
    return _children.emplace_back(std::move(item));
}

Node Node::Take(std::string_view key) {
    Node* found = Find(key);
    // Absent gives a null node, so callers can take optional entries unasked.
    if (!found) return {};
    Node taken = std::move(*found);
    // Closes the gap and keeps the order, which invalidates pointers to this entry and those
    // behind it.
    _children.erase(_children.begin() + (found - _children.data()));
    return taken;
}

void Node::Fail(const std::string& problem) const { throw ContentError(_source, problem); }

}  // namespace engine
