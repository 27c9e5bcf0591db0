/*
 * Flips the visibility of one part at each action.
 */
#include "items/cooking/TakePutTop.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TakePutTop);

void TakePutTop::Describe(Schema<TakePutTop>& schema) {
    schema.Extends<ActionsHandlerBase>().Required("_gameObject", &TakePutTop::_gameObject);
}

// The part's own active flag is the only state, so two actions restore it.
void TakePutTop::DoAction() { _gameObject->SetActive(!_gameObject->IsActiveSelf()); }

}  // namespace mimsy
