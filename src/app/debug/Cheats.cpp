#include "engine/scene/Component.h"

namespace mimsy {

/// Marks an object and does nothing.
class Cheats : public engine::Component {};

ENGINE_REGISTER(Cheats);

}  // namespace mimsy
