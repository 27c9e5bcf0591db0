/*
 * Turns touches and the wheel into movement and zoom of an orthographic camera. Each update
 * handles zoom first and follows a press only when no pinch is under way. Dragging records a
 * velocity, which the late update spends as a glide once the finger has lifted. Pan, glide and
 * zoom all go through MoveBy, which keeps the view in range. Pinch and drag share one threshold
 * that tells them from a tap.
 */
#include "app/cameras/CameraPanZoomController.h"

#include <algorithm>

#include "app/cameras/CameraRange.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace mimsy {
namespace {

using engine::Input;
using engine::Log;
using engine::Time;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

constexpr float kSlowestGlide = 0.01f;
constexpr float kLeastWheel = 0.0001f;
/// Turning the wheel away from oneself zooms in.
constexpr float kZoomPerWheel = -100;

bool BeganOverUi(const Touch& touch) { return touch.phase == TouchPhase::Began && Input::IsOverUi(touch.id); }

}  // namespace

// A cancelled touch is neither down, held nor up, which is how EndPress tells it from a lifted
// finger. Without touches the three tests are false and the position is (0, 0), so the position
// means nothing by itself.
class CameraPanZoomController::DefaultEngineInputProvider final : public IInputProvider {
public:
    bool IsPointerDown() const override { return IsIn(TouchPhase::Began); }
    bool IsPointerHeld() const override { return IsIn(TouchPhase::Moved) || IsIn(TouchPhase::Stationary); }
    bool IsPointerUp() const override { return IsIn(TouchPhase::Ended); }
    Vec2 GetPointerPosition() const override { return Input::TouchCount() > 0 ? First().position : Vec2(0, 0); }

private:
    static const Touch& First() { return Input::Touches().front(); }
    static bool IsIn(TouchPhase phase) { return Input::TouchCount() > 0 && First().phase == phase; }
};

ENGINE_REGISTER(CameraPanZoomController);

void CameraPanZoomController::Describe(engine::Schema<CameraPanZoomController>& schema) {
    using Self = CameraPanZoomController;
    schema.Field("panSpeed", &Self::_panSpeed).Field("decelerationRate", &Self::_decelerationRate);
    schema.Field("dragStartThreshold", &Self::_dragStartThreshold).Field("allowDragging", &Self::_allowDragging);
    schema.Field("minX", &Self::_minX).Field("maxX", &Self::_maxX);
    schema.Field("minY", &Self::_minY).Field("maxY", &Self::_maxY);
    schema.Field("allowMouseWheelZoom", &Self::_allowMouseWheelZoom).Field("allowPinchZoom", &Self::_allowPinchZoom);
    schema.Field("zoomSpeedWheel", &Self::_zoomSpeedWheel).Field("pinchZoomSpeed", &Self::_pinchZoomSpeed);
    schema.Field("minOrthographicSize", &Self::_minOrthographicSize);
    schema.Field("maxOrthographicSize", &Self::_maxOrthographicSize).Shown("isDragging", &Self::_isDragging);
}

void CameraPanZoomController::OnCreate() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) {
        Log::Error("CameraPanZoomController requiere una Camera.");
        // The update methods use the camera without checking it, so the component must stay
        // disabled when there is none.
        return SetEnabled(false);
    }
    _inputProvider = std::make_unique<DefaultEngineInputProvider>();
    // The default range from -8 to 75 is 83 wide, so a half width above 41.5 brings the warning.
    if (_maxX - _minX < 2 * _camera->HalfWidth()) {
        Log::Warning(
            "El \uFFFDrea visible de la c\uFFFDmara es m\uFFFDs ancha que el rango permitido (X). "
            "Ajusta minX/maxX o el orthographicSize.");
    }
    MoveBy({0, 0});
}

void CameraPanZoomController::OnUpdate() {
    // The pinch is forgotten when a new finger lands, not when the fingers lift, so HasPinched can
    // still be asked after the gesture. This has to come before Zoom, which adds to the sum.
    if (std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0) {
        _pinchSpread = 0;
        _hasPinched = false;
    }
    Zoom();
    if (IsPinching()) {
        // Dropping the press means that the finger left over from a pinch does not go on dragging.
        // Panning needs a fresh touch.
        _pointerDown = _isDragging = false;
    } else if (_allowDragging) {
        FollowPress();
    }
}

void CameraPanZoomController::OnLateUpdate() {
    const bool isGliding = !_isDragging && engine::Length(_velocity) > kSlowestGlide;
    // Even at rest the view is kept in range, since the window may change its shape.
    MoveBy(isGliding ? _velocity * Time::Delta() : Vec2(0, 0));
    // The speed falls evenly: at the default rate of 5, a glide of 10 units per second comes to
    // rest after about 2 seconds.
    if (isGliding) _velocity = engine::MoveTowards(_velocity, Vec2(0, 0), _decelerationRate * Time::Delta());
}

bool CameraPanZoomController::IsPinching() const { return _allowPinchZoom && Input::TouchCount() == 2; }

void CameraPanZoomController::Zoom() {
    if (IsPinching()) {
        const Touch& a = Input::Touches()[0];
        const Touch& b = Input::Touches()[1];
        if (BeganOverUi(a) || BeganOverUi(b)) return;
        // Position minus delta is where a finger was before. If two fingers went from 180 to 200
        // apart, the spread is 20, and at the default speed of 0.01 the half height shrinks by
        // 0.2, which zooms in.
        const float spread =
            engine::Distance(a.position, b.position) - engine::Distance(a.position - a.delta, b.position - b.delta);
        NotePinch(spread);
        ZoomAbout((a.position + b.position) / 2.0f, -spread * _pinchZoomSpeed);
    } else if (_allowMouseWheelZoom && std::abs(Input::Wheel()) > kLeastWheel) {
        ZoomAbout(Input::PointerPosition(), _zoomSpeedWheel * Input::Wheel() * kZoomPerWheel);
    }
}

// The spread is summed with its sign, so trembling fingers cancel out. With a threshold that comes
// to 10, changes of 6 and 5 count as a pinch, while 6 and -5 leave only 1.
void CameraPanZoomController::NotePinch(float spread) {
    _pinchSpread += spread;
    if (std::abs(_pinchSpread) >= engine::Screen::PointsOf(_dragStartThreshold)) _hasPinched = true;
}

void CameraPanZoomController::ZoomAbout(Vec2 screenPoint, float amount) {
    const float size = engine::Clamp(_camera->HalfHeight() + amount, _minOrthographicSize, _maxOrthographicSize);
    if (engine::Approximately(size, _camera->HalfHeight())) return;
    // The world point must be read before the size changes. Moving by its shift afterwards keeps
    // it under the fingers or the pointer, except where the edge of the range stops the camera.
    const Vec2 underFinger = _camera->ScreenToWorld(screenPoint);
    _camera->SetHalfHeight(size);
    MoveBy(underFinger - _camera->ScreenToWorld(screenPoint));
}

// A press that begins over the UI does not set _pointerDown, so its later movement is ignored. A
// running press that is no longer held ends, whatever the reason.
void CameraPanZoomController::FollowPress() {
    const Vec2 pointer = _inputProvider->GetPointerPosition();
    if (_inputProvider->IsPointerDown() && !Input::IsPointOverUi(pointer)) {
        _pointerDown = true;
        _isDragging = false;
        _lastPointer = pointer;
        // Touching the screen stops a glide.
        _velocity = {0, 0};
    } else if (_pointerDown && _inputProvider->IsPointerHeld()) {
        FollowHeldPointer(pointer);
    } else if (_pointerDown) {
        EndPress();
    }
}

void CameraPanZoomController::FollowHeldPointer(Vec2 pointer) {
    if (!_isDragging) {
        // Until the drag begins _lastPointer stays where the press landed, so slow movement adds
        // up to the threshold too.
        if (engine::Distance(pointer, _lastPointer) < engine::Screen::PointsOf(_dragStartThreshold)) return;
        _isDragging = true;
        // Starting from the present position keeps the camera from jumping by the distance already
        // covered.
        _lastPointer = pointer;
    }
    // The camera moves against the finger so that the world seems to follow it. If the world point
    // under the pointer goes from x 3 to x 4, the camera moves by -1 at a pan speed of 1.
    const Vec2 move = _panSpeed * (_camera->ScreenToWorld(_lastPointer) - _camera->ScreenToWorld(pointer));
    // This holds the speed of the latest frame alone, so a finger that rests before lifting throws
    // nothing. The test avoids dividing by zero when no time has passed.
    _velocity = Time::Delta() > 0 ? move / Time::Delta() : Vec2(0, 0);
    _lastPointer = pointer;
    MoveBy(move);
}

void CameraPanZoomController::EndPress() {
    // A touch that was cancelled ends the press too, but throws nothing.
    if (!_inputProvider->IsPointerUp()) _velocity = {0, 0};
    _pointerDown = _isDragging = false;
}

void CameraPanZoomController::MoveBy(Vec2 distance) {
    const Vec2 from = GetObject().Position();
    // The half sizes are passed because the edges of the view must stay in range, not just its
    // centre. With a half width of 10, the right edge meets a maxX of 75 when the centre is at 65.
    const Vec2 to{ClampToRange(from.x + distance.x, _minX, _maxX, _camera->HalfWidth()),
                  ClampToRange(from.y + distance.y, _minY, _maxY, _camera->HalfHeight())};
    if (to != from) GetObject().SetPosition(to);
}

}  // namespace mimsy
