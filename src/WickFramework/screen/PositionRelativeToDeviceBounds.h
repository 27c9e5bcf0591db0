#pragma once

#include <optional>

#include "WickFramework/screen/Anchors.h"
#include "engine/scene/Component.h"

namespace wick {

/// Pins its object to an edge of a camera's view in every frame. Content names it
/// FrameworkPositionRelativeToDeviceBounds, as the game has a simpler class of this name.
class PositionRelativeToDeviceBounds : public engine::Component {
public:
    static void Describe(engine::Schema<PositionRelativeToDeviceBounds>& schema);

    /// These two change the offset from the anchor. A coordinate that is left out stays.
    void SetRelativePositionInstant(std::optional<float> x, std::optional<float> y);
    void SetRelativePositionSmoothie(std::optional<float> x = {}, std::optional<float> y = {}, float time = 0.5f);

    /// Unless they are zero, these two replace the offset and the scale for good once the screen is nearly square.
    engine::Vec3 IpadPosition{0};
    engine::Vec3 IpadSize{0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override { Place(); }

    engine::Ref<engine::Camera> ViewCamera() const;
    engine::Vec2 OffsetWith(std::optional<float> x, std::optional<float> y) const;
    void Place();
    void FollowZoom(float ratio);
    void AdaptToSquareScreen();

    engine::Ref<engine::Camera> _specificCamera;
    AnchorX _anchorX = AnchorX::Center;
    AnchorY _anchorY = AnchorY::Center;
    engine::Vec3 _position{0};
    /// Keeps its size on the screen when the camera zooms.
    bool _applyScaleRatio = false;
    bool _getUICameraAutomatically = false;
    /// Whether it answers ScreenResolution::OnResizeCamera.
    bool _onResizeScreen = true;

    float _initialCamScale = 0;
    engine::Vec3 _initialObjectScale{1};
    bool _isIpad = false;
    bool _wasZoomed = false;
};

}  // namespace wick
