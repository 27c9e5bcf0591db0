#pragma once

#include "WickFramework/ui/PopupDataModel.h"
#include "WickFramework/ui/PopupUnitView.h"

namespace engine {
class Text;
}

namespace wick {

class ButtonControl;

struct PopupButtonPrefabEntry {
    static void Describe(engine::Schema<PopupButtonPrefabEntry>& schema);

    PopupButtonType Type = PopupButtonType::CONFIRM;
    engine::Ref<ButtonControl> Prefab;
};

/// A title, a message and a row of buttons.
class GenericPopupUnit : public PopupUnitView {
public:
    static void Describe(engine::Schema<GenericPopupUnit>& schema);

    using PopupUnitView::Initialize;
    /// The buttons' actions are dropped with their owner; a button that closes the popup still does so.
    GenericPopupUnit& Initialize(const Entity& owner, const PopupDataModel& data);
    void ClearInstancedButtons();
    /// Throws `std::out_of_range` for a type without a template.
    engine::Ref<ButtonControl> GetButtonPrefab(PopupButtonType type) const;

private:
    void AddButton(const Entity& owner, const PopupButtonData& data);

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Object> _buttonTransform;
    std::vector<PopupButtonPrefabEntry> _buttonPrefabs;
};

}  // namespace wick
