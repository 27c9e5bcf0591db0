#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace mimsy {

class Ball_View;

/// A thrown ball, from the launcher to a hole.
class Ball_Control : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Ball_Control>& schema);

    /// An impulse.
    void Launch(engine::Vec2 force);
    /// A push for the length of one physics step.
    void Accelerate(engine::Vec2 force);
    void Stop();
    /// Sinks into the hole, calls back and is destroyed. A ball that is sinking already takes no notice.
    void Score(engine::Vec2 holePosition, std::function<void()> onCompleteCallback);

    void OnContactBegin(const engine::Contact& contact) override;

protected:
private:
    engine::Ref<engine::Body> _rb;
    engine::Ref<Ball_View> _view;
    bool _isSinking = false;
};

}  // namespace mimsy
