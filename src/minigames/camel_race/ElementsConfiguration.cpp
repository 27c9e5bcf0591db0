/*
 * Exposes a board's two lists of pieces to content; the list in play must be given, while the
 * switched-off one may be left out.
 */
#include "minigames/camel_race/ElementsConfiguration.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ElementsConfiguration);

void ElementsConfiguration::Describe(Schema<ElementsConfiguration>& schema) {
    schema.Required("initialElements", &ElementsConfiguration::_initialElements);
    schema.Field("spawnElements", &ElementsConfiguration::_spawnElements);
}

}  // namespace mimsy
