#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class Booster_View : public engine::Component {
public:
    /// Throws: a booster has nothing to set up, and the board does not ask it to.
    void Initialize();
};

/// Kicks a ball that enters its trigger along its own x axis.
class Booster_Control : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<Booster_Control>& schema);

    virtual void Initialize() { _view->Initialize(); }
    void OnTriggerBegin(engine::Collider& other) override;

private:
    /// An impulse.
    float _force = 10;
    engine::Ref<Booster_View> _view;
};

}  // namespace mimsy
