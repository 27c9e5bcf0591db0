#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "houses/behaviours/LoopingSound.h"

namespace mimsy {

class ItemParticlesHandler;
class ItemView;

/// A prop that pours, a teapot or a jug: it tips to `_dropAngle` and its stream runs until it is stood up again. Not
/// while the house is being furnished.
class LiquidDropHandler : public engine::Component {
public:
    static void Describe(engine::Schema<LiquidDropHandler>& schema);

    void DropLiquid();
    /// Stands it up at once.
    void StopDropLiquid();
    bool IsDropping() const { return _dropping; }

protected:
    void OnCreate() override;

private:
    void ApplyInstantRotation(float targetAngle, bool stopPrevAnimations);
    engine::Routine HoldAngle(float targetAngle);

    engine::Ref<ItemParticlesHandler> _particlesHandler;
    float _dropAngle = 120;
    wick::GameAudio _pourSound;
    engine::Ref<ItemView> _itemView;
    bool _dropping = false;
    engine::Tween _tween;
    engine::RoutineSlot _holding;
    LoopingSound _pouring;
};

}  // namespace mimsy
