/*
 * Switches the masking of an item's sprite as the item is dropped. Each component hears the drops
 * announced by the storage handlers, picks out those of its own item, and then either cuts the
 * sprite to the container's mask or shows it whole.
 */
#include "items/common/ItemMaskInteraction.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ItemMaskInteraction);

void ItemMaskInteraction::Describe(Schema<ItemMaskInteraction>& schema) {
    schema.Extends<Component>().Operation("ShowItemEveryWhere", &ItemMaskInteraction::ShowItemEveryWhere);
}

void ItemMaskInteraction::OnCreate() {
    // A restored item is back in its container before its first frame.
    ItemStorageHandler::OnItemDropped.Subscribe(*this, &ItemMaskInteraction::ShowItemOnlyInsideMask);
}

void ItemMaskInteraction::ShowItemOnlyInsideMask(Ref<ItemView> dropped) {
    // The event is not tied to this item, so without this test another item's drop would change
    // this sprite.
    if (dropped != GetComponent<ItemView>()) return;
    const auto storage = dropped->GetItemDropHandler()->CurrentStorageHandler();
    const auto mask = storage ? storage->Mask() : nullptr;
    // The item's position decides, not the extent of its sprite. No storage, or one without a
    // mask, ends here too, which clears the masking left by an earlier container.
    if (!mask || !mask->Bounds().Contains(Vec2(GetObject().Position()))) return ShowItemEveryWhere();
    Log::Info("change mask visibility");
    FindOwn<SpriteRenderer>(GetObject())->SetMasking(MaskMode::Inside);
}

void ItemMaskInteraction::ShowItemEveryWhere() { FindOwn<SpriteRenderer>(GetObject())->SetMasking(MaskMode::None); }

}  // namespace mimsy
