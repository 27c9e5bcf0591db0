#include "app/motion/PositionRelativeToDeviceBounds.h"

#include "WickFramework/screen/ScreenResolution.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;
using wick::ScreenResolution;

ENGINE_REGISTER(PositionRelativeToDeviceBounds);

void PositionRelativeToDeviceBounds::Describe(Schema<PositionRelativeToDeviceBounds>& schema) {
    using Self = PositionRelativeToDeviceBounds;
    schema.Extends<Component>()
        .Field("_anchorX", &Self::_anchorX)
        .Field("_anchorY", &Self::_anchorY)
        .Field("_position", &Self::_position)
        .Field("_onResizeScreen", &Self::_onResizeScreen);
}

void PositionRelativeToDeviceBounds::OnEnable() {
    if (_onResizeScreen) ScreenResolution::OnResizeCamera.Subscribe(*this, &PositionRelativeToDeviceBounds::Place);
}

void PositionRelativeToDeviceBounds::OnDisable() { ScreenResolution::OnResizeCamera.UnsubscribeAll(*this); }

void PositionRelativeToDeviceBounds::Place() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) GetObject().SetPosition(Vec3(wick::AnchorFromCenter(*camera, _anchorX, _anchorY), 0) + _position);
}

}  // namespace mimsy
