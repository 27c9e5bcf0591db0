#include "app/scenes/BackButton.h"

#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BackButton);

void BackButton::Describe(Schema<BackButton>& schema) {
    schema.Extends<Component>().Field("buttonRender", &BackButton::_buttonRender);
    schema.Operation("OnBackPressed", &BackButton::OnBackPressed);
}

void BackButton::OnValidate() {
    if (!_buttonRender) _buttonRender = GetComponent<mimsy::ButtonRender>();
    if (!_buttonRender) throw ContentError("A BackButton needs a ButtonRender.");
}

void BackButton::OnCreate() {
    _buttonRender->AssignMethodToButton(*this, [this] { OnBackPressed(); });
}

void BackButton::OnBackPressed() {
    if (std::exchange(_pressed, true)) return;
    SceneControl::Instance()->LoadScreen(scenes::kHub, false, false, Characters::NONE);
}

}  // namespace mimsy
