/*
 * Binds a press of its button to a change of scene, a request to SceneControl that leads to the
 * hub.
 */
#include "app/scenes/BackButton.h"

#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BackButton);

void BackButton::Describe(Schema<BackButton>& schema) {
    schema.Extends<Component>().Required("buttonRender", &BackButton::_buttonRender, kOrOwn);
    schema.Operation("OnBackPressed", &BackButton::OnBackPressed);
}

void BackButton::OnCreate() {
    _buttonRender->AssignMethodToButton(*this, [this] { OnBackPressed(); });
}

void BackButton::OnBackPressed() {
    // The exchange sets the flag and hands back its old value, which is false just once, so later
    // presses end here.
    if (std::exchange(_pressed, true)) return;
    SceneControl::Instance()->LoadScreen(scenes::kHub, false, false, Characters::NONE);
}

}  // namespace mimsy
