/*
 * Takes an item out of the save and then out of the scene, at once or after a delay. The record
 * goes before the wait begins, so a write during the delay already leaves the item out.
 */
#include "houses/trash/RemoveItem.h"

#include "engine/tween/Tweens.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RemoveItem);

void RemoveItem::Describe(Schema<RemoveItem>& schema) {
    schema.Extends<Component>()
        .Field("_delayTime", &RemoveItem::_delayTime)
        .Field("_persistency", &RemoveItem::_persistency)
        .Field("_itemView", &RemoveItem::_itemView)
        .Operation("Remove", &RemoveItem::Remove);
}

void RemoveItem::Remove() {
    RemoveRecords();
    if (_delayTime <= 0) return GetObject().Destroy();

    tween::After(*this, _delayTime, [this] {
        // It has a new record if it landed in the meantime.
        RemoveRecords();
        GetObject().Destroy();
    });
}

// A linked view wins over the one beside this component; with neither, only the object is
// destroyed.
void RemoveItem::RemoveRecords() const {
    const auto item = _itemView ? _itemView : GetComponent<ItemView>();
    if (_persistency && item) RemoveWithContents(*item, false);
}

}  // namespace mimsy
