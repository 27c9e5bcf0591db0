/*
 * Answers asset lookups through the shared AssetLibrary and defers loads through the LoadQueue.
 * The public templates turn a type into a RefKind, call in here, and cast the entities that come
 * back.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/LoadQueue.h"
#include "engine/core/RunOptions.h"

namespace engine {

Ref<Entity> detail::LoadAsset(std::string_view path, const RefKind& kind) {
    return Use<AssetLibrary>().Require(path, kind);
}

Ref<Entity> Assets::Find(std::string_view path, const RefKind& kind) { return Use<AssetLibrary>().Find(path, kind); }

bool Assets::Exists(std::string_view path) { return Use<AssetLibrary>().Has(path); }

std::vector<Ref<Entity>> Assets::WithLabel(std::string_view label, const RefKind& kind) {
    return Use<AssetLibrary>().Select(
        kind, [label](const auto& entry) { return std::ranges::count(entry.labels, label) > 0; });
}

// The added slash keeps folder "ui" from matching "uikit/a".
std::vector<Ref<Entity>> Assets::InFolder(std::string_view folder, const RefKind& kind) {
    return Use<AssetLibrary>().SelectByPrefix(kind, std::string(folder) + "/");
}

std::filesystem::path Assets::FileOf(std::string_view relativePath) {
    return RunOptions::Current().contentFolder / relativePath;
}

void Assets::Enqueue(const Entity& owner, std::function<void()> load, std::function<void(bool)> finish) {
    Use<LoadQueue>().Add([owner = Ref(&owner), load = std::move(load), finish = std::move(finish)] {
        const bool succeeded = owner && Guard(owner, load);
        // Runs even when the owner is gone or the load threw, with false, so that the Loading
        // still becomes done.
        Guard(owner, [&] { finish(succeeded); });
        return true;
    });
}

}  // namespace engine
