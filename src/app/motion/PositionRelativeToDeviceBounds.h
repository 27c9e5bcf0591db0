#pragma once

#include "WickFramework/screen/Anchors.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Puts its object at an edge of the view when it is created. The main camera must stand at the world's origin.
class PositionRelativeToDeviceBounds : public engine::Component {
public:
    static void Describe(engine::Schema<PositionRelativeToDeviceBounds>& schema);

protected:
    void OnCreate() override { Place(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();

    wick::AnchorX _anchorX = wick::AnchorX::Center;
    wick::AnchorY _anchorY = wick::AnchorY::Center;
    engine::Vec3 _position{0};
    /// Whether it answers ScreenResolution::OnResizeCamera.
    bool _onResizeScreen = true;
};

}  // namespace mimsy
