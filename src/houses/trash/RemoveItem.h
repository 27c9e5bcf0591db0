#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ItemView;

/// Deletes its item when a bound event says so.
class RemoveItem : public engine::Component {
public:
    static void Describe(engine::Schema<RemoveItem>& schema);

    /// The record leaves the file with the next write.
    void Remove();

private:
    void RemoveRecords() const;

    float _delayTime = 0;
    /// Without this the record stays, and the item is back at the next visit.
    bool _persistency = true;
    /// By default its own.
    engine::Ref<ItemView> _itemView;
};

}  // namespace mimsy
