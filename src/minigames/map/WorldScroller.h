#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace mimsy {

/// Lets a finger drag something tall up and down inside a window of the world, and lets it glide on with the speed
/// of the last steps when let go. It never leaves the window: the top of the content stops at the window's bottom
/// edge, and its foot at the top edge. Steps are per frame, as the finger's are.
class WorldScroller : public engine::Component {
public:
    static void Describe(engine::Schema<WorldScroller>& schema);

    void ScrollEnabled(bool value);
    /// Puts the content's own y `position` in the middle of the window, unless that would leave the window.
    void ScrollToPosition(float position);
    /// Parks the content at an edge, and answers true, when y would carry it past one; otherwise moves nothing.
    bool ClampContentPosition(float x, float y);

    bool IsDragging() const { return _isDragging; }
    float Velocity() const { return _velocity; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void DragStep();
    void InertiaStep();
    void MoveContentBy(float dy);

    engine::Ref<engine::Object> _content;
    bool _isDragging = false;
    engine::Ref<engine::Collider> _collider;
    engine::Vec3 _lastMousePosition{0, 0, 0};
    float _deacceleration = 0.07f;
    float _contentHeight = 10;
    engine::Ref<engine::Object> _viewportTop;
    engine::Ref<engine::Object> _viewportBottom;
    float _velocity = 0;
    std::vector<float> _velocityBuffer;
    float _initialPosition = 0;
};

}  // namespace mimsy
