#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "minigames/balloon_shoot/BalloonModel.h"

namespace mimsy {

class BalloonView;

/// A balloon in the air. It reports that it was popped or that it got away, and then removes itself.
class BalloonControl : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<BalloonControl>& schema);

    BalloonControl& Initialize(SharedBalloon model, BalloonCallback onBalloonPopped,
                               BalloonCallback onBalloonEndMovement);
    void OnHit(int damage);
    const BalloonModel& Model() const { return *_model; }

    void OnTriggerBegin(engine::Collider& other) override;

protected:
private:
    void OnEndMovement();

    engine::Ref<BalloonView> _view;
    SharedBalloon _model;
    BalloonCallback _onBalloonPopped;
    BalloonCallback _onBalloonEndMovement;
};

}  // namespace mimsy
