#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// What is still in hand, shown as a row beside a launcher: a new one comes in at the spawn point, and the oldest
/// leaves first. The template places the starting ones and lists them, oldest first.
class PreviewRow : public engine::Component {
public:
    static void Describe(engine::Schema<PreviewRow>& schema);

    void Add();
    /// Nothing when the row is empty.
    void RemoveOldest();
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<engine::Ref<engine::Object>> _items;
    engine::Ref<engine::Object> _template;
    engine::Ref<engine::Object> _spawnPoint;
    engine::Ref<engine::Object> _parent;
};

}  // namespace mimsy
