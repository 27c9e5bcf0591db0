/*
 * Animates the camera around two resting values, a position and a half-height, both recorded on
 * creation. Zooms and shakes run as routines in separate slots, so they can overlap, and starting
 * either first resets the one of its kind. Move leaves the resting position as it was.
 */
#include "minigames/framework/Camera_View.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Camera_View);

void Camera_View::OnCreate() {
    _cameraComponent = GetComponent<engine::Camera>();
    if (!_cameraComponent) {
        Log::Error("No Camera component found on the GameObject.");
        SetEnabled(false);
        return;
    }
    _originalPosition = GetObject().Position();
    _originalSize = _cameraComponent->HalfHeight();
}

void Camera_View::Move(Vec2 worldPosition, float duration, std::function<void()> onCompleteCallback) {
    tween::Move(*this, GetObject(), worldPosition, duration).OnComplete(std::move(onCompleteCallback));
}

void Camera_View::Zoom(float finalValue, float duration, Curve curve, std::optional<float> initialValue) {
    // Has to come before the half-height is read below: if a zoom from 5 to 3 is cut off at 4, the
    // next one starts from 5.
    ResetZoom();
    _zoom.Restart(
        *this, Zooming(initialValue.value_or(_cameraComponent->HalfHeight()), finalValue, duration, std::move(curve)));
}

Routine Camera_View::Zooming(float from, float to, float duration, Curve curve) {
    // The curve's end is set after the loop, so the zoom lands exactly there whatever the frame
    // times. A duration of 0 skips the loop, and with it the division.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        _cameraComponent->SetHalfHeight(Lerp(from, to, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    _cameraComponent->SetHalfHeight(Lerp(from, to, curve.Evaluate(1)));
}

void Camera_View::ResetZoom() {
    _zoom.Stop();
    if (_originalSize) {
        _cameraComponent->SetHalfHeight(*_originalSize);
    } else {
        _cameraComponent->FitToScreen();
    }
}

void Camera_View::ChangeOrtographicSize(float size) {
    _originalSize = size;
    _cameraComponent->SetHalfHeight(size);
}

void Camera_View::FitToScreen() {
    // With no size kept, ResetZoom fits the camera to the screen instead.
    _originalSize.reset();
    ResetZoom();
}

void Camera_View::Shake(float magnitude, std::optional<float> duration) {
    ResetShake();
    _shake.Restart(*this, Shaking(magnitude, duration));
}

Routine Camera_View::Shaking(float magnitude, std::optional<float> duration) {
    for (float elapsed = 0; !duration || elapsed < *duration; elapsed += Time::Delta()) {
        const Vec3 jolt{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
        // Each jolt is measured from the resting position, not from the last jolt, so the camera
        // cannot drift away.
        GetObject().SetLocalPosition(_originalPosition + jolt * magnitude);
        co_await NextFrame();
    }
    GetObject().SetLocalPosition(_originalPosition);
}

void Camera_View::ResetShake() {
    _shake.Stop();
    GetObject().SetLocalPosition(_originalPosition);
}

}  // namespace mimsy
