#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace wick {

enum class PopupButtonType { CONFIRM, CANCEL };
ENGINE_ENUM(PopupButtonType, CONFIRM, CANCEL);

/// One button of a popup. Its type chooses the template.
struct PopupButtonData {
    std::string Text;
    PopupButtonType Type = PopupButtonType::CONFIRM;
    /// May be empty.
    std::function<void()> OnClick;
    bool CloseOnPress = true;
};

struct PopupDataModel {
    std::string Title;
    std::string Message;
    std::vector<PopupButtonData> Buttons;
};

}  // namespace wick
