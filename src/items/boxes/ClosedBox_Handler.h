#pragma once

#include "houses/behaviours/ItemBehaviour.h"

namespace mimsy {

/// A closed box that opens for another item, its opener (a key for a chest). Its ActionsListener calls `OpenBox` with
/// the opener let go over it: the opener is used up in a burst of sparkles, and the box gives way to `_containingItem`,
/// on the same spot, saved there. It opens once; an opener that comes meanwhile is put back.
class ClosedBox_Handler : public ItemBehaviour {
public:
    static void Describe(engine::Schema<ClosedBox_Handler>& schema);

    void OpenBox(engine::Ref<engine::Object> otherItem);
    /// Takes an item out of its room and out of the save, at once.
    static void RemoveItems(engine::Ref<engine::Object> ingredient);
    bool IsOpening() const { return _opening; }

private:
    engine::Ref<ItemModelData> _containingItem;
    bool _opening = false;
};

}  // namespace mimsy
