#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace mimsy {

class IInputProvider;

/// Moves the house's camera sideways: with a dragging finger and a glide after it, or, while dragging is switched off
/// because something is being carried, when the finger nears the edge of the screen.
class CameraScrollController : public engine::Component {
public:
    static void Describe(engine::Schema<CameraScrollController>& schema);

    CameraScrollController();
    ~CameraScrollController() override;

    /// Switching it off stops the camera at once.
    void EnableDragging(bool enable);
    void EnableEdgeScroll(bool enable) { _edgeScrollEnabled = enable; }
    void OnStopDragging() { _isDragging = false; }
    void StopGliding() { _velocityX = _targetMovement = 0; }
    /// The nearest place to `x` from which the camera sees only the house.
    float Clamped(float x) const;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FollowFinger();
    void ScrollAtEdges();
    void Glide();
    void MoveBy(float distance);

    /// At 16:9 and wider: world units for each point of drag, per second of frame time.
    float _scrollSpeed = 0.1f;
    float _decelerationRate = 5;
    float _minX = -8;
    float _maxX = 75;
    bool _edgeScrollEnabled = true;
    float _edgeScrollMargin = 100;
    float _edgeScrollSpeed = 5;

    engine::Ref<engine::Camera> _camera;
    std::unique_ptr<IInputProvider> _inputProvider;
    float _lastPointerX = 0;
    float _velocityX = 0;
    float _targetMovement = 0;
    bool _isDragging = false;
    bool _draggingEnabled = true;
};

}  // namespace mimsy
