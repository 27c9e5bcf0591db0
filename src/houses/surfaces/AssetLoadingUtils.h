#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace mimsy::AssetLoadingUtils {

/// A load that a routine can await. When it fails it says which link was at fault, and its result is empty.
template <class T>
engine::Loading<engine::Ref<T>> LoadAssetSafely(const engine::Entity& owner, const engine::AssetLink<T>& link) {
    return engine::Assets::LoadLater(owner, link, [path = link.Path()](engine::Ref<T> asset) {
        if (asset) return;
        engine::Log::Error("Failed to load asset of type {} from reference {}", engine::ShortName(typeid(T)), path);
    });
}

}  // namespace mimsy::AssetLoadingUtils
