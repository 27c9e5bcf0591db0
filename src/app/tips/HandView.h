#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Puppet;
}

namespace mimsy {

/// The tutorial hand, whose fingertip is its object's position. It taps on a spot or strokes between two points until
/// it is stopped. Get one from HandManager.
class HandView : public engine::Component {
public:
    static void Describe(engine::Schema<HandView>& schema);

    /// Without `restart` it only moves, and goes on with what it was doing.
    void SetClick(engine::Vec2 position, bool restart);
    void SetDrag(engine::Vec2 startPosition, engine::Vec2 endPosition, float duration, bool enableTrail);
    /// Along a bent way, in the world: the fingertip keeps one speed over all of it.
    void SetDragThrough(std::vector<engine::Vec2> points, float duration, bool enableTrail);
    /// The points are in its parent's space.
    void SetDragLocal(engine::Vec2 startPosition, engine::Vec2 endPosition, float duration, bool enableTrail);
    /// For all later strokes of this hand.
    HandView& EnableTrail();
    /// A stroke that is under way still glides to its end.
    void StopAnimations();

protected:
    void OnValidate() override;
    void OnEnable() override;

private:
    enum class Space { World, Local };
    struct Stroke {
        engine::Vec2 start;
        engine::Vec2 end;
        float duration;
        Space space;
        /// The corners between start and end, if the way bends.
        std::vector<engine::Vec2> via = {};
    };

    void StartDrag(const Stroke& stroke, bool enableTrail);
    engine::Routine RepeatStroke(Stroke stroke);
    void MoveToStart(const Stroke& stroke);
    void Interrupt();
    void DetachTrail();

    engine::Ref<engine::Puppet> _skeleton;
    engine::Ref<engine::Object> _vfxTransform;
    engine::Ref<engine::Object> _trailVFX;
    std::string _clickAnimation;
    std::string _dragAnimation;
    float _delayBetweenLoops = 0.5f;

    bool _animatedTrail = false;
    /// Kept so that a hand that was hidden with its parent strokes again when it is shown.
    std::optional<Stroke> _stroke;
    engine::RoutineSlot _stroking;
    engine::Tween _glide;
    engine::Ref<engine::Object> _trail;
};

}  // namespace mimsy
