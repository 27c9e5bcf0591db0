/*
 * Keeps packs of documents and makes assets and templates from them on first use. AddPack files
 * each document under its path and alias; lookups gather items by name, and LoadAs rules out
 * unsuitable kinds before Load decodes and builds the rest. Each item remembers its result or its
 * mistake, so later uses share the one or meet the other again. Loading can add further documents
 * through AddInPlace, so the collections may grow while a lookup is under way. Scenes are decoded
 * afresh for each request and never kept as loaded items.
 */
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/AssetReader.h"
#include "engine/core/Worker.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool IsScene(const DocumentPack::Entry& entry) { return entry.className == Document::kScene; }
bool IsTemplate(const DocumentPack::Entry& entry) { return entry.className == Document::kTemplate; }

std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The new entity stays owned while its type is tested, so it is deleted if it turns out not to be
// an asset. `where` serves only to report that.
std::unique_ptr<Asset> MakeAsset(const ClassInfo& info, const Node& where) {
    std::unique_ptr<Entity> made(info.create ? info.create() : nullptr);
    if (!dynamic_cast<Asset*>(made.get())) where.Fail(fmt::format("{} is not an asset that can be made.", info.name));
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

/// Whether a document of this class can be of that kind, found without loading it: a document may refer to another
/// of the same path while it is itself being read.
bool CouldBe(const DocumentPack::Entry& entry, const RefKind& kind) {
    if (IsScene(entry)) return false;
    // A template gives an object or something related to it, never an asset.
    if (IsTemplate(entry)) return !kind.isAsset;
    const ClassInfo* info = ClassInfo::Find(entry.className);
    // An unknown class, or one that can't be created, counts as possible, which leaves the matter
    // to Load. An exact match needs no trial object.
    if (!info || !info->create || info->kind->type == kind.type) return true;
    // For any other kind, such as a base class, a throwaway instance is made and asked.
    return kind.matches(*std::unique_ptr<Entity>(info->create()));
}

}  // namespace

void AssetLibrary::AddPack(std::string bytes) {
    // Items point to packs and entries, and the name lists point to items. Both containers are
    // deques because adding at the end of a deque leaves references to existing elements valid.
    const DocumentPack& pack = _packs.emplace_back(std::move(bytes));
    for (const DocumentPack::Entry& entry : pack.Entries()) {
        Item& item = _items.emplace_back(&pack, &entry);
        item.order = _items.size() - 1;
        const auto file = [&](const std::string& name) {
            std::vector<Item*>& items = _byName[name];
            // The newest goes first: after packs A and B with the same path the list is B, A. Find
            // tries B and goes on to A only if B gives nothing of the wanted kind.
            items.insert(items.begin(), &item);
        };
        file(entry.path);
        if (!entry.alias.empty() && entry.alias != entry.path) file(entry.alias);
    }
}

Ref<Entity> AssetLibrary::Load(Item& item) {
    // Tested before `loaded`, which is already set when reading fails halfway; the other order
    // would hand out a half-read asset.
    if (item.mistake) throw *item.mistake;
    if (item.loaded) return item.loaded;

    const Node node = item.pack->Decode(*item.entry);
    const std::string& path = item.entry->path;
    try {
        if (IsTemplate(*item.entry)) {
            Object& root = Own(ObjectBuilder::Empty(LastPart(path)));
            ObjectBuilder::Build(root, node, [&] { item.loaded = &root; });
        } else {
            const ClassInfo& info = ClassInfo::Named(item.entry->className, node);
            Asset& asset = Own(MakeAsset(info, node));
            asset._path = path;
            asset._name = LastPart(path);
            // Known before it is read, since assets may refer to each other.
            item.loaded = &asset;
            AssetReader reader;
            // The cast to void* yields the address of the complete object, wherever its Asset part
            // lies within it.
            info.Read(node, dynamic_cast<void*>(&asset), reader, {"class", "labels", "resource"});
            node.Blame([&] { asset.OnLoaded(); });
        }
    } catch (const ContentError& error) {
        item.mistake = error;
        throw;
    }
    return item.loaded;
}

Ref<Entity> AssetLibrary::LoadAs(Item& item, const RefKind& kind) {
    return CouldBe(*item.entry, kind) ? detail::Related(Load(item), kind) : Ref<Entity>();
}

Ref<Entity> AssetLibrary::Find(std::string_view path, const RefKind& kind) {
    const auto found = _byName.find(path);
    if (found == _byName.end()) return {};
    // Goes through a copy, since loading an item may add documents and so change the list.
    for (Item* item : std::vector(found->second)) {
        if (const Ref<Entity> loaded = LoadAs(*item, kind)) return loaded;
    }
    return {};
}

void AssetLibrary::RequirePath(std::string_view path) const {
    if (Has(path)) return;
    std::vector<std::string> known;
    for (const auto& entry : _byName) known.push_back(entry.first);
    throw ContentError(fmt::format("There is no asset '{}'. {}", path, Suggest(path, known)));
}

Ref<Entity> AssetLibrary::Require(std::string_view path, const RefKind& kind) {
    if (const Ref<Entity> found = Find(path, kind)) return found;
    // Throws for an unknown path. After it the name is known to have at least one item, which the
    // next line relies on; what remains is a document of the wrong kind.
    RequirePath(path);
    const DocumentPack::Entry& entry = *_byName.find(path)->second.front()->entry;
    throw ContentError(fmt::format("'{}' is {} and gives no {}.", path,
                                   IsTemplate(entry) ? "a template" : "of class " + entry.className,
                                   ShortName(kind.type)));
}

std::vector<Ref<Entity>> AssetLibrary::Select(const RefKind& kind,
                                              const std::function<bool(const DocumentPack::Entry&)>& test) {
    // Chosen first, because loading may add documents that were written in place.
    std::vector<Item*> chosen;
    for (Item& item : _items) {
        if (test(*item.entry)) chosen.push_back(&item);
    }
    return LoadChosen(kind, std::move(chosen));
}

std::vector<Ref<Entity>> AssetLibrary::SelectByPrefix(const RefKind& kind, std::string_view prefix) {
    // The names are sorted, so those with the prefix stand together. An item is filed under its path and its alias.
    std::vector<Item*> chosen;
    // lower_bound finds the first name not below the prefix, and the first name without the prefix
    // ends the run.
    for (auto named = _byName.lower_bound(prefix); named != _byName.end() && named->first.starts_with(prefix);
         ++named) {
        chosen.insert(chosen.end(), named->second.begin(), named->second.end());
    }
    // An item whose path and alias both match was gathered twice. Sorting by order puts the two
    // side by side, as unique needs, and also gives LoadChosen the order of adding.
    std::ranges::sort(chosen, {}, &Item::order);
    chosen.erase(std::ranges::unique(chosen).begin(), chosen.end());
    return LoadChosen(kind, std::move(chosen));
}

/// In order of resource name, and then in the order in which they were added.
std::vector<Ref<Entity>> AssetLibrary::LoadChosen(const RefKind& kind, std::vector<Item*> chosen) {
    // The sort is stable, so items with the same alias keep the order in which the caller passed
    // them. Those without an alias come first.
    std::ranges::stable_sort(chosen, {}, [](const Item* item) -> const std::string& { return item->entry->alias; });
    std::vector<Ref<Entity>> selected;
    for (Item* item : chosen) {
        if (const Ref<Entity> loaded = LoadAs(*item, kind)) selected.push_back(loaded);
    }
    return selected;
}

std::string AssetLibrary::AddInPlace(const Node& node) {
    Document document{"", node};
    document.node.Take("labels");
    // The same text may be met again, in a scene that is loaded twice, and is then the same asset.
    const std::size_t fingerprint = std::hash<std::string>()(DocumentPack::Encode({&document, 1}));
    // The key stands after the last slash, where LastPart finds it, and so becomes the asset's
    // name.
    document.path = fmt::format("{} {:x}/{}", node.Where().ToString(), fingerprint, node.Key());
    if (!Has(document.path)) AddPack(DocumentPack::Encode({&document, 1}));
    return document.path;
}

std::vector<std::string> AssetLibrary::SceneNames(std::string_view label) const {
    std::vector<std::string> names;
    for (const Item& item : _items) {
        const DocumentPack::Entry& entry = *item.entry;
        // An empty label lets every scene through. The names returned are aliases, not paths.
        if (IsScene(entry) && (label.empty() || std::ranges::count(entry.labels, label))) names.push_back(entry.alias);
    }
    std::ranges::sort(names);
    return names;
}

const AssetLibrary::Item* AssetLibrary::FindScene(std::string_view name) const {
    if (const auto found = _byName.find(name); found != _byName.end()) {
        // Assets and templates may share the name, so they are passed over; the first scene met is
        // the newest.
        for (const Item* item : found->second) {
            if (IsScene(*item->entry)) return item;
        }
    }
    throw ContentError(fmt::format("There is no scene '{}'. {}", name, Suggest(name, SceneNames())));
}

Node AssetLibrary::SceneContent(std::string_view name) const {
    const Item& scene = *FindScene(name);
    return scene.pack->Decode(*scene.entry);
}

// A pack and its entries never move once added, and decoding only reads them.
std::future<Node> AssetLibrary::SceneContentLater(std::string_view name) const {
    try {
        const Item& scene = *FindScene(name);
        // The lookup is done on the calling thread, and only the decoding moves to the worker. The
        // task captures pointers, not `name`, whose text may be gone by the time it runs.
        return Use<Worker>().Run<Node>([pack = scene.pack, entry = scene.entry] { return pack->Decode(*entry); });
    } catch (const ContentError&) {
        std::promise<Node> missing;
        missing.set_exception(std::current_exception());
        return missing.get_future();
    }
}

std::vector<std::string> AssetLibrary::Validate() {
    std::set<std::string> mistakes;
    std::set<std::pair<std::string, std::string>> aliases;
    // Counts by index and asks for the size each time, because loading may append documents
    // written in place. Iterators into the deque would become invalid, and the added documents are
    // to be checked as well.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        const DocumentPack::Entry& entry = *item.entry;
        try {
            // An alias has to be unique only within its class; an asset and a scene may share one.
            if (!entry.alias.empty() && !aliases.emplace(entry.className, entry.alias).second) {
                item.pack->Decode(entry).Fail(fmt::format("The name '{}' is taken. Choose another.", entry.alias));
            }
            if (IsScene(entry)) {
                // Built only to bring out its mistakes, and dropped at once.
                const Scene scene(entry.alias, item.pack->Decode(entry));
            } else {
                Load(item);
            }
        } catch (const ContentError& error) {
            // One broken document fails again for each that refers to it; the set keeps a single
            // copy of equal messages. A message without a source gets the document's path in
            // front.
            mistakes.insert(error.HasSource() ? error.what() : entry.path + ": " + error.what());
        }
    }
    return {mistakes.begin(), mistakes.end()};
}

}  // namespace engine
