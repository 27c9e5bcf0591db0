/*
 * Lays a map of changes over a base, entry by entry. MergeEntry chooses by the form of the key and
 * the value, and comes back to Merge for nested maps, so the special keys work at every depth.
 */
#include "engine/data/Merge.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kRemoved = "(removed)";

Node& Existing(Node& base, const std::string& key, const Node& change) {
    if (Node* found = base.Find(key)) return *found;
    std::vector<std::string> known;
    for (const Node& entry : base.Children()) known.push_back(entry.Key());
    change.Fail(fmt::format("What this extends has no '{}'. {}", key, Suggest(key, known)));
}

Node& ListAt(Node& base, const std::string& key) {
    Node* found = base.Find(key);
    return found ? *found : base.Set(key, Node::List());
}

void MergeEntry(Node& base, Node change);

// Takes off one part of the path at a time: "A/B/C" finds A, then hands it a `children` map that
// holds "B/C". A suffix such as '+' stays on the last part.
void MergeGrandchild(Node& children, Node change) {
    const std::string key = change.Key();
    const auto slash = key.find('/');
    Node& child = Existing(children, key.substr(0, slash), change);
    Node inner = Node::Map();
    inner.SetKey("children");
    inner.Set(key.substr(slash + 1), std::move(change));
    MergeEntry(child, std::move(inner));
}

void MergeEntry(Node& base, Node change) {
    const std::string key = change.Key();
    if (base.Key() == "children" && key.find('/') != std::string::npos) return MergeGrandchild(base, std::move(change));

    if (change.IsScalar() && change.AsText() == kRemoved) {
        // Called for its failure, so that removing a name the base lacks is reported.
        Existing(base, key, change);
        base.Take(key);
    } else if (key.ends_with('!')) {
        base.Set(key.substr(0, key.size() - 1), std::move(change));
    } else if (key.ends_with('+')) {
        Node& list = ListAt(base, key.substr(0, key.size() - 1));
        list.AsList();
        for (const Node& item : change.AsList()) list.Add(item);
    } else if (change.IsMap()) {
        // Even a new map is merged into an empty one rather than copied, so that special keys
        // inside it are still carried out.
        if (!base[key].IsMap()) base.Set(key, Node::Map());
        Node& target = *base.Find(key);
        if (change.Where().file) target.SetSource(change.Where());
        Merge(target, std::move(change));
    } else {
        base.Set(key, std::move(change));
    }
}

}  // namespace

void Merge(Node& base, Node changes) {
    for (Node& change : changes.Children()) MergeEntry(base, std::move(change));
}

}  // namespace engine
