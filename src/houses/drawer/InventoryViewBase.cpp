/*
 * Forwards calls to the image, icon and button of a drawer entry, so that derived views need not
 * reach these private parts themselves.
 */
#include "houses/drawer/InventoryViewBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InventoryViewBase);

void InventoryViewBase::Describe(Schema<InventoryViewBase>& schema) {
    schema.Extends<Component>()
        .Required("_toggleImage", &InventoryViewBase::_toggleImage)
        .Required("_viewIcon", &InventoryViewBase::_viewIcon)
        .Required("_button", &InventoryViewBase::_button);
}

void InventoryViewBase::AddOnPressAction(const Entity& owner, std::function<void()> action) {
    // Subscribing adds to the actions already there; a second call does not replace the first.
    _button->onClick.Subscribe(owner, std::move(action));
}

void InventoryViewBase::SetIcon(Ref<Sprite> sprite) { _viewIcon->SetSprite(sprite); }

void InventoryViewBase::SetIconVisibility(bool visible) { _viewIcon->SetEnabled(visible); }

// This goes one way: nothing in this class enables the image again.
void InventoryViewBase::DisableBackground() { _toggleImage->SetEnabled(false); }

}  // namespace mimsy
