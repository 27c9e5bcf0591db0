#include "app/save/PlacedItemData.h"

#include <algorithm>

namespace mimsy {

void PlacedItemData::AddExtension(ExtensionEntry extension) {
    const auto existing = std::ranges::find(Extensions, extension.Key, &ExtensionEntry::Key);
    if (existing == Extensions.end()) {
        Extensions.push_back(std::move(extension));
    } else {
        *existing = std::move(extension);
    }
}

}  // namespace mimsy
