#pragma once

#include "app/save/BuildingID.h"
#include "app/town/TownPressable.h"
#include "engine/core/Event.h"

namespace mimsy {

class TownBuildingView;

/// A building on the town map that can be tapped. It needs a collider on its object.
class TownBuildingControl : public TownPressable, public IPressableUp {
public:
    static void Describe(engine::Schema<TownBuildingControl>& schema);

    void Initialzie(BuildingID id, const engine::Entity& owner, std::function<void(BuildingID)> onClick);
    void EnableClick(bool value) { _takesClicks = value; }
    /// What the camera zooms in on.
    engine::Vec3 CenterPosition() const { return _centerPoint->Position(); }

    void OnPressDown() override { _isPressedDown = true; }
    void OnPressUp() override;
    bool RaycastTarget() const override { return _raycastTarget; }

private:
    engine::Ref<engine::Object> _centerPoint;
    bool _raycastTarget = true;
    engine::Ref<TownBuildingView> _view;

    engine::Event<BuildingID> _onClickCallback;
    BuildingID _id = BuildingID::NONE;
    bool _isPressedDown = false;
    bool _takesClicks = true;
};

}  // namespace mimsy
