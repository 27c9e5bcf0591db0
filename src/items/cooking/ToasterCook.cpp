/*
 * Shows the slice of bread during the start animation only, then cooks on without it.
 */
#include "items/cooking/ToasterCook.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ToasterCook);

void ToasterCook::Describe(Schema<ToasterCook>& schema) {
    schema.Extends<Cook>().Required("_bread", &ToasterCook::_bread);
}

Routine ToasterCook::PlayCookingAnimation() {
    _bread->SetActive(true);
    co_await Play(0, _startAnimationName);
    // The wait above has covered the whole start animation, so the slice is hidden only once it
    // has sunk.
    _bread->SetActive(false);
    co_await Play(0, _loopAnimationName);
    Play(0, _finishAnimationName);
}

}  // namespace mimsy
