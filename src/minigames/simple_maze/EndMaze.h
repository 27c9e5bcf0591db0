#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class SimpleMazeControl;

/// The finish zone's trigger. Only the ball finishes: the open walls are triggers too, and meet it where they lie.
class EndMaze : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<EndMaze>& schema);

protected:
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Ref<SimpleMazeControl> SimpleMazeControl_;
};

}  // namespace mimsy
