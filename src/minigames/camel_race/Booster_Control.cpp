/*
 * Pushes a ball that enters the booster's trigger in the direction that the booster is turned.
 */
#include "minigames/camel_race/Booster_Control.h"

#include "engine/physics/Collider.h"
#include "minigames/camel_race/Ball_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Booster_Control);
ENGINE_REGISTER(Booster_View);

void Booster_View::Initialize() { throw std::logic_error("Booster_View.Initialize is not implemented."); }

void Booster_Control::Describe(Schema<Booster_Control>& schema) {
    schema.Field("force", &Booster_Control::_force).Field("view", &Booster_Control::_view);
}

void Booster_Control::OnTriggerBegin(Collider& other) {
    // The impulse adds to the ball's present motion: a force of 5 at 90 degrees adds (0, 5).
    if (const auto ball = other.GetComponent<Ball_Control>()) ball->Launch(Rotated({_force, 0}, GetObject().Angle()));
}

}  // namespace mimsy
