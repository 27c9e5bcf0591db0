#include "houses/actions/ActionEvent.h"

namespace mimsy {

ENGINE_REGISTER(ActionEvent);

}  // namespace mimsy
