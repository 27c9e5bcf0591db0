/*
 * Registers the asset type and exposes its flags to the schema as "matrix".
 */
#include "characters/panel/SpritableObject.h"

#include "engine/schema/Schema.h"

namespace mimsy {

ENGINE_REGISTER(SpritableObject);

void SpritableObject::Describe(engine::Schema<SpritableObject>& schema) {
    schema.Field("matrix", &SpritableObject::_matrix);
}

}  // namespace mimsy
