/*
 * Registers the component and binds its one category of extra entries to the data field
 * `extraMenuEntries`.
 */
#include "characters/expressions/ObjectWithMenuEntries.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ObjectWithMenuEntries);

void ObjectWithMenuEntries::Describe(Schema<ObjectWithMenuEntries>& schema) {
    schema.Extends<Component>().Field("extraMenuEntries", &ObjectWithMenuEntries::_extraMenuEntries);
}

}  // namespace mimsy
