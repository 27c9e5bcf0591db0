#pragma once

#include <deque>
#include <future>
#include <map>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/data/DocumentPack.h"

namespace engine {

/// Every document of the game, and the assets and templates made from them so far. The game goes through Assets.
class AssetLibrary : public Facility {
public:
    struct Item {
        const DocumentPack* pack = nullptr;
        const DocumentPack::Entry* entry = nullptr;
        Ref<Entity> loaded;
        /// Why it failed to load, so that each later use fails the same way.
        std::optional<ContentError> mistake;
        /// Its place among all the items, in the order in which they were added.
        std::size_t order = 0;
    };

    /// Its documents hide older ones of the same path and class.
    void AddPack(std::string bytes);

    /// By path or resource name. For a component's kind it is that component on the template's root. Throws
    /// ContentError, with a hint, when there is none.
    Ref<Entity> Require(std::string_view path, const RefKind& kind);
    /// The same, but empty when there is none. A document with a mistake in it still throws.
    Ref<Entity> Find(std::string_view path, const RefKind& kind);
    /// Throws ContentError, with a hint, unless some document has this path.
    void RequirePath(std::string_view path) const;
    bool Has(std::string_view path) const { return _byName.contains(path); }
    /// Those of this kind among the documents that pass the test, in order of resource name and then of path.
    std::vector<Ref<Entity>> Select(const RefKind& kind, const std::function<bool(const DocumentPack::Entry&)>& test);
    /// The same for the documents whose path or resource name begins with `prefix`, found without looking at the
    /// others.
    std::vector<Ref<Entity>> SelectByPrefix(const RefKind& kind, std::string_view prefix);

    /// Keeps a document that was written inside another, under a path made from its place.
    std::string AddInPlace(const Node& node);

    /// With a label, only the scenes that have it.
    std::vector<std::string> SceneNames(std::string_view label = {}) const;
    Node SceneContent(std::string_view name) const;
    /// The same, decoded on the worker. The future holds the ContentError of a scene that does not exist.
    std::future<Node> SceneContentLater(std::string_view name) const;

    /// Loads every document, and returns each distinct mistake.
    std::vector<std::string> Validate();

private:
    const Item* FindScene(std::string_view name) const;
    Ref<Entity> Load(Item& item);
    Ref<Entity> LoadAs(Item& item, const RefKind& kind);
    std::vector<Ref<Entity>> LoadChosen(const RefKind& kind, std::vector<Item*> chosen);

    std::deque<DocumentPack> _packs;
    std::deque<Item> _items;
    /// Paths and resource names, each with its newest item first.
    std::map<std::string, std::vector<Item*>, std::less<>> _byName;
};

}  // namespace engine
