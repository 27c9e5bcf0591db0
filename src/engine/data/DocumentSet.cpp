/*
 * Writes out hand-written documents in full. AddFile resolves relative paths and stores each asset
 * under its own path. Expand then takes the stored documents one by one, fills in their
 * parameters, and replaces each `extends` by the named document with the node's own entries merged
 * over it. An Expansion does this for one asset by recursion between Apply, ExpandAll and
 * ApplyBase, working on copies so that the stored text stays as written.
 */
#include "engine/data/DocumentSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/Merge.h"

namespace engine {
namespace {

/// Gives a node another value while it keeps its name in its map.
void Replace(Node& node, Node value) {
    value.SetKey(node.Key());
    // A value made in code has no source of its own, so errors about it point to the node that it
    // replaces.
    if (!value.Where().file) value.SetSource(node.Where());
    node = std::move(value);
}

// In the folder ui/menu, "./icon" becomes "ui/menu/icon" and "./../icon" becomes "ui/icon".
void ResolveRelativePaths(Node& node, const std::filesystem::path& folder) {
    if (node.IsScalar() && node.AsText().starts_with("./")) {
        Replace(node, (folder / node.AsText()).lexically_normal().generic_string());
    }
    for (Node& child : node.Children()) ResolveRelativePaths(child, folder);
}

bool IsAbstract(const Node& written) {
    // A parameter without a default must come from whoever extends the document, so it cannot be
    // written out by itself.
    const bool needsArguments = std::ranges::any_of(written["params"].AsMap(), &Node::IsNull);
    return needsArguments || (written.Find("abstract") && written["abstract"].AsBool());
}

/// The parameter that a text names at its '$', as $name or $(name), and the length of that mention.
std::pair<const Node*, std::size_t> MentionAt(std::string_view text, const Node& values) {
    const bool bracketed = text.starts_with("$(");
    text.remove_prefix(bracketed ? 2 : 1);
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), end);
    // The length counts the signs around the name: 5 for $size, 7 for $(size). The pointer is null
    // when no parameter has that name.
    return {values.Find(name), name.size() + (bracketed ? 3 : 1)};
}

std::string Interpolate(std::string text, const Node& values) {
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const auto [value, length] = MentionAt(std::string_view(text).substr(at), values);
        if (value) text.replace(at, length, value->AsText());
        // Goes on behind the inserted value, so a '$' inside it is not expanded again. An unknown
        // mention stays as text, and only its '$' is passed over.
        at += value ? value->AsText().size() : 1;
    }
    return text;
}

void Substitute(Node& node, const Node& values) {
    if (node.Key().find('$') != std::string::npos) node.SetKey(Interpolate(node.Key(), values));
    // Children come before the node's own value, so that a map or list put in below is not
    // searched for mentions in its turn.
    for (Node& child : node.Children()) Substitute(child, values);
    if (!node.IsScalar() || node.AsText().find('$') == std::string::npos) return;

    const std::string text = node.AsText();
    const auto [value, length] = MentionAt(text, values);
    // A text that is nothing but one mention takes the parameter itself, which may be a map or a
    // list. In a longer text the value must be a scalar: with size 12, "$(size)px" becomes "12px".
    const bool isWhole = text.starts_with('$') && value && length == text.size();
    Replace(node, isWhole ? *value : Node(Interpolate(text, values)));
}

}  // namespace

/// The writing out of one document.
struct DocumentSet::Expansion {
    const DocumentSet& set;
    /// The parameter `path`. Its last part is the parameter `asset`.
    std::string assetPath;
    // The documents being applied at this moment, outermost first. Meeting one of them again means
    // a loop, while two siblings may extend the same document, as each path is removed once it is
    // done.
    std::vector<std::string> chain;

    /// A written document with these arguments, and everything in it expanded.
    Node Apply(const std::string& path, Node arguments, const Node& user) {
        if (std::ranges::find(chain, path) != chain.end()) user.Fail(fmt::format("'{}' extends itself.", path));
        Node node = Written(path, user);
        const Node params = node.Take("params");
        // Bind takes the declared arguments out, and PassOn deals with those left over, so the
        // order matters. Both come before ExpandAll, so that `extends` and `with` may themselves
        // mention parameters.
        Substitute(node, Bind(params, arguments, user));
        PassOn(std::move(arguments), node, params);
        node.Take("abstract");

        chain.push_back(path);
        ExpandAll(node);
        chain.pop_back();
        return node;
    }

    /// What `extends` names: a document, or as "path#field" one field of that asset, which keeps its own `path`.
    Node ApplyBase(const Node& base, Node arguments) {
        const std::string name = base.AsText();
        const auto mark = name.find('#');
        if (mark == std::string::npos) return Apply(name, std::move(arguments), base);

        const std::string path = name.substr(0, mark);
        const std::string field = name.substr(mark + 1);
        // A fresh Expansion makes $path and $asset name the asset that owns the field. It takes
        // the chain along, so that a loop through a field is still noticed.
        Node whole = Expansion{set, path, chain}.Apply(path, std::move(arguments), base);
        if (!whole.Find(field)) base.Fail(fmt::format("'{}' has no '{}' to extend.", path, field));
        return whole.Take(field);
    }

    const Node& Written(const std::string& path, const Node& user) const {
        const auto& written = set._written;
        // The callback may add the file to this very set, so the path is looked up again
        // afterwards.
        if (!written.contains(path) && set._addFileFor) set._addFileFor(path);
        if (const auto found = written.find(path); found != written.end()) return found->second;
        std::vector<std::string> known;
        for (const auto& entry : written) known.push_back(entry.first);
        user.Fail(fmt::format("There is no '{}' to extend. {}", path, Suggest(path, known)));
    }

    /// Takes the declared parameters out of `arguments`. A default may mention the parameters before it.
    Node Bind(const Node& params, Node& arguments, const Node& user) const {
        // For ui/Button the asset is Button. Without a slash, rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole path.
        Node values = Node::Map({{"asset", assetPath.substr(assetPath.rfind('/') + 1)}, {"path", assetPath}});
        for (Node param : params.AsMap()) {
            const std::string name = param.Key();
            if (arguments.Find(name)) {
                param = arguments.Take(name);
            } else if (param.IsNull()) {
                user.Fail(fmt::format("The parameter '{0}' has no default. Add 'with: {{{0}: ...}}'.", name));
            } else {
                // `values` holds only the parameters bound so far, which is why a default cannot
                // mention a later one.
                Substitute(param, values);
            }
            values.Set(name, std::move(param));
        }
        return values;
    }

    /// Arguments that a document does not declare go to the one that it extends.
    static void PassOn(Node arguments, Node& node, const Node& params) {
        for (const Node& argument : arguments.AsMap()) {
            // With nothing further to extend, no document is left that could declare the argument.
            if (!node.Find("extends")) {
                std::vector<std::string> known;
                for (const Node& param : params.AsMap()) known.push_back(param.Key());
                argument.Fail(
                    fmt::format("Unknown parameter '{}'. {}", argument.Key(), Suggest(argument.Key(), known)));
            }
            if (!node.Find("with")) node.Set("with", Node::Map());
            // Replaces an entry of the same name in the document's own `with`, so the outer caller
            // wins.
            node.Find("with")->Set(argument.Key(), argument);
        }
    }

    void ExpandAll(Node& node) {
        // Children go first, so the arguments in `with` and the node's own entries are already
        // expanded when they meet the base.
        for (Node& child : node.Children()) ExpandAll(child);
        if (!node.Find("extends")) return;

        const Node base = node.Take("extends");
        Node result = ApplyBase(base, node.Take("with"));
        // Names that must be unique are not handed down.
        result.Take("resource");
        // Without a class, `scene` is the name of a scene. With one, it is a field like the others
        // and is inherited.
        if (!result.Find("class")) result.Take("scene");
        result.SetSource(node.Where());
        // Saved first, because the merge moves the node away and the result carries the key of the
        // base.
        const std::string key = node.Key();
        Merge(result, std::move(node));
        node = std::move(result);
        node.SetKey(key);
    }
};

void DocumentSet::AddFile(const std::string& path, Node file) {
    // Done before anything is merged, so "./" refers to the folder of the file that says it, not
    // of the one that extends it.
    ResolveRelativePaths(file, std::filesystem::path(path).parent_path());
    if (!file.Find("assets")) return Add(path, std::move(file));

    file.AllowOnly({"assets", "each"});
    const Node shared = file.Take("each");
    for (const Node& member : file["assets"].AsMap()) {
        Node asset = member;
        for (const Node& entry : shared.AsMap()) {
            // The member's own entry wins whole; maps under the same key are not merged.
            if (!asset.Find(entry.Key())) asset.Set(entry.Key(), entry);
        }
        Add(path + "/" + member.Key(), std::move(asset));
    }
}

void DocumentSet::Add(const std::string& path, Node node) {
    // Called for its check: a document must be a map, or empty.
    node.AsMap();
    node.SetKey({});
    if (const auto other = _written.find(path); other != _written.end()) {
        node.Fail(fmt::format("'{}' is already written at {}.", path, other->second.Where().ToString()));
    }
    _written.emplace(path, std::move(node));
}

std::vector<Document> DocumentSet::Expand(std::vector<std::string>& errors, const std::string& within) const {
    std::vector<Document> documents;
    // A map's iterators survive insertions, so a file that _addFileFor adds during the walk does
    // not disturb it.
    for (const auto& [path, node] : _written) {
        // The slash keeps "ui" from also taking in "uikit/Panel".
        if (!within.empty() && path != within && !path.starts_with(within + "/")) continue;
        // Caught for each document, so one mistake does not hold up the rest. The check for
        // abstract ones can throw too.
        try {
            if (IsAbstract(node)) continue;
            Expansion expansion{*this, path};
            documents.push_back({path, expansion.Apply(path, {}, node)});
        } catch (const ContentError& error) {
            errors.push_back(error.what());
        }
    }
    return documents;
}

}  // namespace engine
