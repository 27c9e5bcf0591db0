/*
 * Fills a popup with a title, a message and buttons made from templates. Initialize starts the
 * show, sets the texts and rebuilds the buttons from the data; AddButton picks the template by
 * type and wires the tap to the caller's action and to PopupControl.
 */
#include "WickFramework/ui/GenericPopupUnit.h"

#include "WickFramework/ui/ButtonControl.h"
#include "WickFramework/ui/PopupControl.h"
#include "WickFramework/utilities/CodeExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(GenericPopupUnit);

void PopupButtonPrefabEntry::Describe(Schema<PopupButtonPrefabEntry>& schema) {
    schema.Field("Type", &PopupButtonPrefabEntry::Type).Required("Prefab", &PopupButtonPrefabEntry::Prefab);
}

void GenericPopupUnit::Describe(Schema<GenericPopupUnit>& schema) {
    schema.Extends<PopupUnitView>()
        .Required("titleText", &GenericPopupUnit::_titleText)
        .Required("messageText", &GenericPopupUnit::_messageText)
        .Required("buttonTransform", &GenericPopupUnit::_buttonTransform)
        .Field("buttonPrefabs", &GenericPopupUnit::_buttonPrefabs);
}

GenericPopupUnit& GenericPopupUnit::Initialize(const Entity& owner, const PopupDataModel& data) {
    Initialize();
    _titleText->SetText(data.Title);
    _messageText->SetText(data.Message);
    // Clears the row first, so the popup holds just the buttons of this data.
    ClearInstancedButtons();
    for (const PopupButtonData& button : data.Buttons) AddButton(owner, button);
    return *this;
}

void GenericPopupUnit::AddButton(const Entity& owner, const PopupButtonData& data) {
    const Ref<ButtonControl> button = Instantiate(GetButtonPrefab(data.Type), _buttonTransform);
    // Keeps its own copy of the data, since the caller's model may be gone by the time of the tap.
    // The owner is tested only for the caller's action, so the close does not depend on it.
    button->SetClickAction(*this, [caller = Ref(&owner), data] {
        if (caller && data.OnClick) data.OnClick();
        if (data.CloseOnPress) PopupControl::Instance()->ClosePopup();
    });
    button->SetText(data.Text);
}

// Destroys all children of `_buttonTransform`, including any that content placed there, so nothing
// else should be kept under it.
void GenericPopupUnit::ClearInstancedButtons() { DestroyChildren(*_buttonTransform); }

// The first entry of a type wins; later duplicates are ignored. When this throws during a show,
// the buttons before the failing one already exist.
Ref<ButtonControl> GenericPopupUnit::GetButtonPrefab(PopupButtonType type) const {
    for (const PopupButtonPrefabEntry& entry : _buttonPrefabs) {
        if (entry.Type == type) return entry.Prefab;
    }
    throw std::out_of_range(Format("No prefab found for popup button type: {}", type));
}

}  // namespace wick
