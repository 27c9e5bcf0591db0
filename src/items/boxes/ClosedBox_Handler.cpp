/*
 * Swaps the box for the item it holds when an opener is let go over it. The checks come first,
 * then the flag and the touch lock, and only then is the opener removed and the new item made.
 */
#include "items/boxes/ClosedBox_Handler.h"

#include "app/catalogue/ItemModelData.h"
#include "app/effects/FXManager.h"
#include "engine/core/Log.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ClosedBox_Handler);

void ClosedBox_Handler::Describe(Schema<ClosedBox_Handler>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("_containingItem", &ClosedBox_Handler::_containingItem)
        .Shown("opening", &ClosedBox_Handler::_opening)
        .Operation("OpenBox", &ClosedBox_Handler::OpenBox);
}

void ClosedBox_Handler::OpenBox(Ref<Object> otherItem) {
    const auto opener = otherItem ? otherItem->GetComponent<ItemView>() : nullptr;
    if (!opener || opener->DropHandler()->IsTaken() || IsShutAwayItself()) return;
    // A second opener is handed back rather than used up, since the first has already paid for the
    // opening.
    if (_opening) return PutBack(*opener);
    _opening = true;
    SetTouchable(false);

    // The sparkles are optional: without an effects manager the box still opens.
    if (const auto fx = FXManager::Get()) fx->MergeParticles(Self().DropHandler()->ItemBounds().Center());
    RemoveItems(otherItem);
    MakeInPlace(_containingItem->Prefab);
}

void ClosedBox_Handler::RemoveItems(Ref<Object> ingredient) {
    if (const auto item = ingredient ? ingredient->GetComponent<ItemView>() : nullptr) TakeAway(*item);
}

}  // namespace mimsy
