/*
 * Scrolls the camera along x within the house's range. While dragging is enabled, OnUpdate turns
 * the finger's movement into a velocity and a pending step, and OnLateUpdate applies the step and
 * glides once the finger is gone. While it is disabled, OnUpdate scrolls at the screen's edges
 * instead. Every move goes through MoveBy, which keeps the range.
 */
#include "houses/house/CameraScrollController.h"

#include "app/cameras/CameraRange.h"
#include "app/touch/InputProviders.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {
namespace {

using engine::Input;
using engine::Time;

constexpr float kSlowestGlide = 0.01f;

bool IsFirstTouchOverUi() { return Input::TouchCount() > 0 && Input::IsOverUi(Input::Touches().front().id); }

}  // namespace

ENGINE_REGISTER(CameraScrollController);

void CameraScrollController::Describe(engine::Schema<CameraScrollController>& schema) {
    using Self = CameraScrollController;
    schema.Field("scrollSpeed", &Self::_scrollSpeed).Field("decelerationRate", &Self::_decelerationRate);
    schema.Field("minX", &Self::_minX).Field("maxX", &Self::_maxX);
    schema.Field("edgeScrollEnabled", &Self::_edgeScrollEnabled).Field("edgeScrollMargin", &Self::_edgeScrollMargin);
    schema.Field("edgeScrollSpeed", &Self::_edgeScrollSpeed).Shown("draggingEnabled", &Self::_draggingEnabled);
    schema.Operation("OnStopDragging", &Self::OnStopDragging);
}

CameraScrollController::CameraScrollController() : _inputProvider(std::make_unique<EngineInputProvider>()) {}

CameraScrollController::~CameraScrollController() = default;

void CameraScrollController::OnCreate() {
    _camera = GetComponent<engine::Camera>();
    if (_maxX - _minX < 2 * _camera->HalfWidth()) {
        engine::Log::Warning(
            "El \uFFFDrea visible de la c\uFFFDmara es m\uFFFDs ancha que el rango permitido. Ajusta minX y maxX.");
    }
    // Moves by nothing, but brings a camera that was placed outside the range back into it.
    MoveBy(0);
}

void CameraScrollController::EnableDragging(bool enable) {
    _draggingEnabled = enable;
    if (enable) return;
    // Without this, a leftover velocity would resume the glide when dragging is enabled again.
    StopGliding();
    OnStopDragging();
}

float CameraScrollController::Clamped(float x) const { return ClampToRange(x, _minX, _maxX, _camera->HalfWidth()); }

void CameraScrollController::OnUpdate() {
    if (_draggingEnabled) {
        FollowFinger();
    } else if (_edgeScrollEnabled) {
        ScrollAtEdges();
    }
}

void CameraScrollController::OnLateUpdate() {
    if (!_draggingEnabled) return;
    // Taking the step out leaves zero, so a frame without a new drag does not repeat the last one.
    MoveBy(std::exchange(_targetMovement, 0));
    if (!_isDragging) Glide();
}

void CameraScrollController::FollowFinger() {
    // A release counts over a button too, or the next finger to slide off one would make the room jump.
    if (!_inputProvider->IsPointerHeld()) return OnStopDragging();
    if (IsFirstTouchOverUi()) return;

    const float pointerX = _inputProvider->GetPointerPosition().x;
    // Storing the position even on the first frame of a press means that the next difference
    // starts from this finger, not from where the last one lifted.
    const float dragged = pointerX - std::exchange(_lastPointerX, pointerX);
    if (_inputProvider->IsPointerDown()) {
        // Only a press that begins off the UI starts a drag, and it halts a glide that is still
        // running.
        _isDragging = true;
        _velocityX = 0;
    } else if (_isDragging) {
        // A taller view shows more of the world in each point.
        const float zoom = _camera->HalfHeight() / engine::Camera::kWideHalfHeight;
        // The minus makes the house follow the finger. At a speed of 0.1 and a zoom of 1, 50
        // points to the right give -5 units per second, and a frame of 0.02 seconds moves the
        // camera by -0.1. A frame of no length gives no velocity.
        _velocityX = Time::Delta() > 0 ? -dragged * _scrollSpeed * zoom : 0;
        _targetMovement = _velocityX * Time::Delta();
    }
}

void CameraScrollController::ScrollAtEdges() {
    // The finger that carries need not be the first: that may be a thumb, resting at the edge of the tablet.
    const auto carried = ViewInputHandler::OldestDrag();
    if (!carried && !_inputProvider->IsPointerHeld()) return;
    const float x = (carried ? carried->PointerPosition() : _inputProvider->GetPointerPosition()).x;
    const float width = engine::Screen::Width();
    const float margin = engine::Screen::PointsOf(_edgeScrollMargin);
    // Each term rises from 0 at the margin's inner line to 1 at the edge, the right one pushing
    // forwards and the left one back. On a width of 1000 with a margin of 100, x = 950 gives (950
    // - 900) / 100 = 0.5, half the full speed.
    const float push = engine::InverseLerp(width - margin, width, x) - engine::InverseLerp(margin, 0, x);
    MoveBy(push * _edgeScrollSpeed * Time::Delta());
}

void CameraScrollController::Glide() {
    if (std::abs(_velocityX) <= kSlowestGlide) return;
    // The velocity falls evenly: from 2 units per second at a rate of 5, the glide lasts about 0.4
    // seconds and covers about 0.4 units.
    _velocityX = engine::MoveTowards(_velocityX, 0.0f, _decelerationRate * Time::Delta());
    MoveBy(_velocityX * Time::Delta());
}

void CameraScrollController::MoveBy(float distance) {
    const engine::Vec2 from = GetObject().Position();
    const float x = Clamped(from.x + distance);
    // The range cut the move short, so the glide ends here instead of pushing on against the
    // limit.
    if (!engine::Approximately(x, from.x + distance)) StopGliding();
    if (x != from.x) GetObject().SetPosition(engine::Vec2(x, from.y));
}

}  // namespace mimsy
