#pragma once

#include "engine/core/Ref.h"

namespace mimsy {

class ButtonRender;

/// What a house needs of the menu from which characters are brought in.
class ICharacterMenu {
public:
    virtual ~ICharacterMenu() = default;

    /// The house binds, shows and hides it.
    virtual engine::Ref<ButtonRender> OpenButton() const = 0;
    virtual void OpenMenu() = 0;
    virtual void CloseMenu() = 0;
};

}  // namespace mimsy
