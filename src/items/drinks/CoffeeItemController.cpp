/*
 * Starts and stops a jug's pour as one: the particles, the event for its look and the looping
 * sound change together. Both calls do nothing until SetCanServeCoffee(true), which
 * CoffeeMachineControl calls as it takes the jug in.
 */
#include "items/drinks/CoffeeItemController.h"

#include "houses/actions/EventActionsHandler.h"
#include "items/common/ItemParticlesHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr int kRestingLook = 0;
constexpr int kPouringLook = 1;

}  // namespace

ENGINE_REGISTER(CoffeeItemController);

void CoffeeItemController::Describe(Schema<CoffeeItemController>& schema) {
    schema.Extends<Component>()
        .Required("_particles", &CoffeeItemController::_particles)
        .Required("_actionsHandler", &CoffeeItemController::_actionsHandler)
        .Field("pourSound", &CoffeeItemController::_pourSound)
        .Operation("ServeCoffee", &CoffeeItemController::ServeCoffee)
        .Operation("StopServingCoffee", &CoffeeItemController::StopServingCoffee);
}

void CoffeeItemController::ServeCoffee() {
    if (!_canServeCoffee) return;
    _particles->EmitParticles();
    _actionsHandler->SetEventByIndex(kPouringLook);
    _pouring.Start(_pourSound);
}

void CoffeeItemController::StopServingCoffee() {
    // Stop a pour before withdrawing the permission: without it this returns early, and the
    // particles and sound go on.
    if (!_canServeCoffee) return;
    _particles->StopParticles();
    _actionsHandler->SetEventByIndex(kRestingLook);
    _pouring.Stop();
}

}  // namespace mimsy
