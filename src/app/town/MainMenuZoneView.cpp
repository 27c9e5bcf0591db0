/*
 * Wires the button's click to a handler that is given the zone.
 */
#include "app/town/MainMenuZoneView.h"

#include "app/widgets/ButtonRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MainMenuZoneView);

void MainMenuZoneView::Describe(Schema<MainMenuZoneView>& schema) {
    schema.Field("sceneName", &MainMenuZoneView::_sceneName).Required("buttonRender", &MainMenuZoneView::_buttonRender);
}

void MainMenuZoneView::Initialize(const Entity& owner, std::function<void(MainMenuZoneView&)> onClick) {
    // The callback is tied to `owner`, not to the zone, so the zone is tested before it is used.
    _buttonRender->AssignMethodToButton(owner, [zone = Ref<MainMenuZoneView>(this), onClick = std::move(onClick)] {
        if (zone) onClick(*zone);
    });
}

}  // namespace mimsy
