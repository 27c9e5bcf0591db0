#include "app/town/TownBuildingControl.h"

#include "app/town/TownBuildingView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TownBuildingControl);

void TownBuildingControl::Describe(Schema<TownBuildingControl>& schema) {
    schema.Required("centerPoint", &TownBuildingControl::_centerPoint)
        .Field("raycastTarget", &TownBuildingControl::_raycastTarget)
        .Required("view", &TownBuildingControl::_view)
        .Shown("_id", &TownBuildingControl::_id);
}

void TownBuildingControl::Initialzie(BuildingID id, const Entity& owner, std::function<void(BuildingID)> onClick) {
    _id = id;
    _onClickCallback.Clear();
    _onClickCallback.Subscribe(owner, std::move(onClick));
    _view->Initialize(id);
}

void TownBuildingControl::OnPressUp() {
    if (!_isPressedDown || !_takesClicks) return;
    _view->OnPressUp();
    _onClickCallback.Raise(_id);
}

}  // namespace mimsy
