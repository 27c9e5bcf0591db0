#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace mimsy {

/// Moves, zooms and shakes the camera of a game. A new zoom or shake replaces the one that is running.
class Camera_View : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera() const { return _cameraComponent; }

    void Move(engine::Vec2 worldPosition, float duration, std::function<void()> onCompleteCallback = {});

    /// To a half-height, from `initialValue` or else from the resting one.
    void Zoom(float finalValue, float duration, engine::Curve curve, std::optional<float> initialValue = {});
    void ResetZoom();
    /// Sets the half-height, and makes it the resting one.
    void ChangeOrtographicSize(float size);
    /// Rests at the half-height that suits the screen, also after the window has been resized.
    void FitToScreen();

    /// By up to `magnitude` world units each way. Without a duration it lasts until ResetShake.
    void Shake(float magnitude, std::optional<float> duration = {});
    /// Puts the camera back where it was created.
    void ResetShake();

protected:
    void OnCreate() override;

private:
    engine::Routine Zooming(float from, float to, float duration, engine::Curve curve);
    engine::Routine Shaking(float magnitude, std::optional<float> duration);

    engine::Ref<engine::Camera> _cameraComponent;
    /// None while it rests fitted to the screen.
    std::optional<float> _originalSize;
    engine::Vec3 _originalPosition;
    engine::RoutineSlot _zoom;
    engine::RoutineSlot _shake;
};

}  // namespace mimsy
