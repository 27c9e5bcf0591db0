/*
 * Computes the object's position as the centre of a camera's view, plus an anchor on its edge,
 * plus the offset _position. Place does this every frame, at the start, after a change of offset
 * and on the resize event. OnCreate records the camera's half height and the object's scale,
 * against which a later zoom is measured. The smooth change only moves _position over time and
 * lets Place do the rest.
 */
#include "WickFramework/screen/PositionRelativeToDeviceBounds.h"

#include "WickFramework/core/CoreMain.h"
#include "WickFramework/scenes/UICoreManager.h"
#include "WickFramework/screen/ScreenResolution.h"
#include "WickFramework/utilities/CoroutineUtils.h"
#include "engine/render/Camera.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER_AS(PositionRelativeToDeviceBounds, "FrameworkPositionRelativeToDeviceBounds");

namespace {

constexpr float kNearlySquareAspect = 1.45f;

// A squared length of 1e-10 is a length of 0.00001, so anything shorter counts as zero.
bool IsSet(Vec3 vector) { return SquaredLength(vector) >= 1e-10f; }

}  // namespace

void PositionRelativeToDeviceBounds::Describe(Schema<PositionRelativeToDeviceBounds>& schema) {
    using Self = PositionRelativeToDeviceBounds;
    schema.Extends<Component>()
        .Field("_specificCamera", &Self::_specificCamera)
        .Field("_anchorX", &Self::_anchorX)
        .Field("_anchorY", &Self::_anchorY)
        .Field("_position", &Self::_position)
        .Field("IpadPosition", &Self::IpadPosition)
        .Field("IpadSize", &Self::IpadSize)
        .Field("_applyScaleRatio", &Self::_applyScaleRatio)
        .Field("_getUICameraAutomatically", &Self::_getUICameraAutomatically)
        .Field("_onResizeScreen", &Self::_onResizeScreen);
}

void PositionRelativeToDeviceBounds::OnCreate() {
    // Without a camera the value stays 0, which Place tests before it divides by it.
    if (const Ref<Camera> camera = ViewCamera()) _initialCamScale = camera->HalfHeight();
    _initialObjectScale = GetObject().LocalScale();
}

void PositionRelativeToDeviceBounds::OnEnable() {
    if (_onResizeScreen) ScreenResolution::OnResizeCamera.Subscribe(*this, &PositionRelativeToDeviceBounds::Place);
}

// Done whatever _onResizeScreen says now, so a flag changed since OnEnable leaves no subscription
// behind.
void PositionRelativeToDeviceBounds::OnDisable() { ScreenResolution::OnResizeCamera.UnsubscribeAll(*this); }

void PositionRelativeToDeviceBounds::OnStart() {
    if (_getUICameraAutomatically && CoreMain::Instance) {
        if (const Ref<UICoreManager> ui = UICoreManager::Get()) _specificCamera = ui->GetUICamera();
    }
    Place();
}

void PositionRelativeToDeviceBounds::SetRelativePositionInstant(std::optional<float> x, std::optional<float> y) {
    _position = Vec3(OffsetWith(x, y), 0);
    Place();
}

void PositionRelativeToDeviceBounds::SetRelativePositionSmoothie(std::optional<float> x, std::optional<float> y,
                                                                 float time) {
    // Both ends are fixed at the call. A coordinate left out has the same start and end: from (2,
    // 5) with x = 4, half way gives (3, 5).
    const Vec2 from(_position);
    const Vec2 to = OffsetWith(x, y);
    const auto glide = [this, from, to](float progress) {
        _position = Vec3(Lerp(from, to, progress), _position.z);
        Place();
    };
    // The final callback sets the exact target without placing the object, which the next Place
    // does.
    CoroutineUtils::StartTimer(*this, time, glide, [this, to] { _position = Vec3(to, 0); });
}

Ref<Camera> PositionRelativeToDeviceBounds::ViewCamera() const {
    return _specificCamera ? _specificCamera : Camera::Main();
}

Vec2 PositionRelativeToDeviceBounds::OffsetWith(std::optional<float> x, std::optional<float> y) const {
    return {x.value_or(_position.x), y.value_or(_position.y)};
}

void PositionRelativeToDeviceBounds::Place() {
    const Ref<Camera> camera = ViewCamera();
    // An aspect of 4:3, about 1.33, is below the limit, and 3:2, which is 1.5, is above it.
    // Without a camera the last answer stands.
    if (camera) _isIpad = camera->Aspect() < kNearlySquareAspect;
    // Comes before the sum below, so that a replaced offset already counts in this call.
    if (_isIpad) AdaptToSquareScreen();
    if (!camera) return;

    const Vec2 anchor = camera->View().Center() + AnchorFromCenter(*camera, _anchorX, _anchorY);
    GetObject().SetPosition(Vec3(anchor, 0) + _position);
    // A half height of 5 at creation and 10 now gives a ratio of 2: the object doubles, and looks
    // as large as before.
    if (_applyScaleRatio && _initialCamScale > 0) FollowZoom(camera->HalfHeight() / _initialCamScale);
}

/// Without a zoom the scale is left to others, but the step back to none is followed like any other.
void PositionRelativeToDeviceBounds::FollowZoom(float ratio) {
    const bool isZoomed = ratio != 1;
    // The exchange stands left of the || so that it runs on every call. Ratios of 1, 2, 1 and 1
    // write the doubled scale, then the initial one, and nothing on the first and last calls.
    if (std::exchange(_wasZoomed, isZoomed) || isZoomed) GetObject().SetLocalScale(_initialObjectScale * ratio);
}

void PositionRelativeToDeviceBounds::AdaptToSquareScreen() {
    if (IsSet(IpadPosition)) _position = IpadPosition;
    if (IsSet(IpadSize)) GetObject().SetLocalScale(IpadSize);
}

}  // namespace wick
