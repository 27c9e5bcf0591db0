#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/OrderedSet.h"

namespace mimsy {

/// Appends every T under these content paths that the list does not hold yet, folder by folder.
template <class T>
void AppendFromFolders(std::vector<engine::Ref<T>>& list, const std::vector<std::string>& folders) {
    engine::OrderedSet<engine::Ref<T>> all;
    for (const auto& listed : list) all.Add(listed);
    for (const std::string& folder : folders) {
        for (const auto& found : engine::Assets::InFolder<T>(folder)) all.Add(found);
    }
    list.assign(all.begin(), all.end());
}

}  // namespace mimsy
