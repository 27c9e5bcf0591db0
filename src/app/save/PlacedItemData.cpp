/*
 * Keeps extension entries unique by key as they are added, and hands them out as copies.
 */
#include "app/save/PlacedItemData.h"

#include <algorithm>

namespace mimsy {

void PlacedItemData::AddExtension(ExtensionEntry extension) {
    // Extensions can be null after loading, and the search below dereferences it.
    if (!Extensions) Extensions.emplace();
    const auto existing =
        std::ranges::find_if(*Extensions, [&](const auto& entry) { return entry && entry->Key == extension.Key; });
    // A new object takes the slot, so anyone sharing the old entry sees no change.
    auto made = std::make_shared<ExtensionEntry>(std::move(extension));
    if (existing == Extensions->end()) {
        Extensions->push_back(std::move(made));
    } else {
        *existing = std::move(made);
    }
}

std::vector<ExtensionEntry> PlacedItemData::ExtensionEntries() const {
    std::vector<ExtensionEntry> entries;
    if (!Extensions) return entries;
    for (const auto& entry : *Extensions) {
        if (entry) entries.push_back(*entry);
    }
    return entries;
}

}  // namespace mimsy
