#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/scene/Component.h"
#include "houses/behaviours/LoopingSound.h"

namespace mimsy {

class EventActionsHandler;
class ItemParticlesHandler;

/// The coffee jug. It pours only once it has been in the coffee machine, and from then on for as long as it is in the
/// house. Its events: 0 the look of a jug at rest, 1 that of one pouring.
class CoffeeItemController : public engine::Component {
public:
    static void Describe(engine::Schema<CoffeeItemController>& schema);

    void ServeCoffee();
    void StopServingCoffee();
    bool CanServeCoffee() const { return _canServeCoffee; }
    void SetCanServeCoffee(bool can) { _canServeCoffee = can; }

private:
    engine::Ref<ItemParticlesHandler> _particles;
    engine::Ref<EventActionsHandler> _actionsHandler;
    wick::GameAudio _pourSound;
    LoopingSound _pouring;
    bool _canServeCoffee = false;
};

}  // namespace mimsy
