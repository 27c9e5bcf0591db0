#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

/// The way out of a house or a game, to the hub. Only its first press counts.
class BackButton : public engine::Component {
public:
    static void Describe(engine::Schema<BackButton>& schema);

    void OnBackPressed();

    engine::Ref<mimsy::ButtonRender> ButtonRender() const { return _buttonRender; }

protected:
    void OnCreate() override;

private:
    engine::Ref<mimsy::ButtonRender> _buttonRender;
    bool _pressed = false;
};

}  // namespace mimsy
