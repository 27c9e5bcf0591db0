/*
 * Converts between screen, viewport and world positions, and keeps the list of enabled cameras
 * from which Main picks. The conversions derive the view afresh from the object's position and the
 * half height, so a move or zoom counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Roster.h"

namespace engine {
namespace {

/// Keeps the conversions finite while a zoom passes through zero.
constexpr float kSmallestHalfHeight = 1e-3f;
constexpr float kWideAspect = 1.776f;

}  // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    // Ahead of the canvases, which fit themselves to it.
    constexpr int kExecutionOrder = -3000;
    schema.ExecutionOrder(kExecutionOrder);
    schema.Field("halfHeight", &Camera::_halfHeight)
        .Field("fit", &Camera::_fit)
        .Field("background", &Camera::_background);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = Use<Roster>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::HalfHeight() const {
    // Holds the half width at 3.75 * 1.776 = 6.66 while the screen narrows: an aspect of 1.5 gives
    // 4.44, while 4:3 would need about 5 and stops at 4.8.
    if (_fit) return Clamp(kWideHalfHeight * kWideAspect / Aspect(), kWideHalfHeight, kTallHalfHeight);
    return std::max(_halfHeight, kSmallestHalfHeight);
}

void Camera::SetHalfHeight(float halfHeight) {
    _halfHeight = halfHeight;
    // Otherwise HalfHeight would go on ignoring the new value.
    _fit = false;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const {
    return Rect::FromCenter(Vec2(GetObject().Position()), 2.0f * Vec2(HalfWidth(), HalfHeight()));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / Screen::Size()); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToViewport(point) * Screen::Size(); }

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect view = View();
    // (0, 0) is the view's lower left corner and (0.5, 0.5) the object's position.
    return view.min + point * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

void Camera::OnEnable() { Use<Roster>().cameras.push_back(this); }

// Main then falls back to the camera enabled before this one, if any.
void Camera::OnDisable() { std::erase(Use<Roster>().cameras, this); }

}  // namespace engine
