#include "app/town/TownBuildingControl.h"

#include <algorithm>

#include "app/town/TownBuildingView.h"
#include "engine/input/Input.h"

namespace mimsy {

using namespace engine;

namespace {

/// The touch router ends a press when another finger comes down, which on the map is how a pinch begins.
bool IsAFingerComingDown() { return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0; }

}  // namespace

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
    if (!_isPressedDown || !_takesClicks || IsAFingerComingDown()) return;
    _view->OnPressUp();
    _onClickCallback.Raise(_id);
}

}  // namespace mimsy
