#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class DrawWayControl;

/// A trigger round the edge of a level: the marble that gets there is lost, and goes back to Fluffin's hand.
class OutOfLevel : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<OutOfLevel>& /*schema*/) {}

protected:
    void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace mimsy
