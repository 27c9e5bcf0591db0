#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace mimsy {

/// Lets a finger pan the camera on its object, with a glide afterwards, and two fingers or the wheel zoom it. The view
/// stays inside a fixed part of the world.
class CameraPanZoomController : public engine::Component {
public:
    class IInputProvider {
    public:
        virtual ~IInputProvider() = default;

        virtual bool IsPointerDown() const = 0;
        virtual bool IsPointerHeld() const = 0;
        virtual bool IsPointerUp() const = 0;
        virtual engine::Vec2 GetPointerPosition() const = 0;
    };

    /// Follows the first touch.
    class DefaultEngineInputProvider;

    static void Describe(engine::Schema<CameraPanZoomController>& schema);

    /// From when a press has moved far enough to be no tap, until it ends.
    bool IsDragging() const { return _isDragging; }
    /// From when two fingers have pinched far enough to be no tap, until the next finger comes down.
    bool HasPinched() const { return _hasPinched; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsPinching() const;
    void Zoom();
    void NotePinch(float spread);
    void ZoomAbout(engine::Vec2 screenPoint, float amount);
    void FollowPress();
    void FollowHeldPointer(engine::Vec2 pointer);
    void EndPress();
    /// Stops at the edges of the range.
    void MoveBy(engine::Vec2 distance);

    float _panSpeed = 1;
    float _decelerationRate = 5;
    float _dragStartThreshold = 10;
    float _minX = -8;
    float _maxX = 75;
    float _minY = -5;
    float _maxY = 5;
    bool _allowMouseWheelZoom = true;
    bool _allowPinchZoom = true;
    float _zoomSpeedWheel = 1;
    float _pinchZoomSpeed = 0.01f;
    float _minOrthographicSize = 2;
    float _maxOrthographicSize = 20;
    bool _allowDragging = true;

    engine::Ref<engine::Camera> _camera;
    std::unique_ptr<IInputProvider> _inputProvider;
    /// Where the press began, and once it drags, where it last was.
    engine::Vec2 _lastPointer{0, 0};
    engine::Vec2 _velocity{0, 0};
    bool _pointerDown = false;
    bool _isDragging = false;
    /// How much further apart two fingers are than when the second came down.
    float _pinchSpread = 0;
    bool _hasPinched = false;
};

}  // namespace mimsy
