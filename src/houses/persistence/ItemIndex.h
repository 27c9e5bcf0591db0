#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace mimsy {

class ItemView;

/// The items of one house by the GUID of their records, so that restoring a full house does not search it once for
/// every item.
class ItemIndex {
public:
    void Add(const std::string& guid, engine::Ref<ItemView> item) {
        if (!guid.empty()) _items[guid] = item;
    }
    void Remove(const std::string& guid) { _items.erase(guid); }

    /// Empty when there is none, or when it was destroyed.
    engine::Ref<ItemView> Find(const std::string& guid) const {
        const auto found = _items.find(guid);
        return found != _items.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<std::string, engine::Ref<ItemView>> _items;
};

}  // namespace mimsy
