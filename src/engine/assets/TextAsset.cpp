/*
 * Registers TextAsset and binds its one described field, `text`.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

ENGINE_REGISTER(TextAsset);

void TextAsset::Describe(Schema<TextAsset>& schema) { schema.Field("text", &TextAsset::_text); }

}  // namespace engine
