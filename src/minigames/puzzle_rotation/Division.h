#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class PuzzleRotationControl;

/// One tile of the picture. A press on its collider asks the controller to turn it.
class Division : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<Division>& schema);

    void SetRefs(engine::Ref<PuzzleRotationControl> controller, int index);
    int Index() const { return index; }

protected:
    void OnColliderPress() override;

private:
    int index = 0;
    engine::Ref<PuzzleRotationControl> controller;
};

}  // namespace mimsy
