#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/BoundEvent.h"
#include "minigames/map/ColliderTap.h"

namespace engine {
class Collider;
}

namespace mimsy {

/// The small map grows to fill the screen at a tap, and shrinks back at a tap on the veil behind it. While big it
/// scrolls; while it grows or shrinks nothing takes a touch.
class GamesMapZoom : public engine::Component {
public:
    static constexpr float kZoomTime = 0.3f;

    static void Describe(engine::Schema<GamesMapZoom>& schema);

    void StartZoomOut();
    bool IsZoomedIn() const { return _isZoomedIn; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void StartZoom(bool in);
    engine::Routine ZoomIn();
    engine::Routine ZoomOut();
    void SetColliders(bool scroll, bool tap, bool overlay);

    engine::Ref<engine::Object> _mapOverlay;
    engine::Ref<engine::Collider> _scrollCollider;
    engine::Ref<engine::Collider> _tapCollider;
    engine::Ref<engine::Collider> _overlayCollider;
    engine::Ref<engine::Object> _smallMapFrame;
    engine::Ref<engine::Object> _bigMapFrame;
    engine::RoutineHandle _zoomRoutine;
    engine::Vec3 _originalPosition{0, 0, 0};
    engine::Vec3 _originalScale{1, 1, 1};
    bool _isZoomedIn = false;
    ColliderTap _tap;
};

/// The veil behind the big map: a tap on it is told to whoever listens.
class MapOverlay : public engine::Component {
public:
    static void Describe(engine::Schema<MapOverlay>& schema);

private:
    void OnUpdate() override;

    engine::BoundEvent<> _onClick;
    ColliderTap _tap;
};

}  // namespace mimsy
