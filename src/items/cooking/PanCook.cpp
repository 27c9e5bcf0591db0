#include "items/cooking/PanCook.h"

namespace mimsy {

ENGINE_REGISTER(PanCook);

}  // namespace mimsy
