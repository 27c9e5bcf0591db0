#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class CircularMazeControl;

/// One of the balls that roll about the maze. The maze's exit trigger, named "ExitCollider", catches it: it tells the
/// control and hides until the next maze puts it back at the centre.
class CircularMazeBall : public engine::Component, public engine::TriggerListener {
public:
    static constexpr auto kExitName = "ExitCollider";

    static void Describe(engine::Schema<CircularMazeBall>& schema);

    void Init(CircularMazeControl& circularMazeControl) { _circularMazeControl = &circularMazeControl; }

protected:
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Ref<CircularMazeControl> _circularMazeControl;
};

}  // namespace mimsy
