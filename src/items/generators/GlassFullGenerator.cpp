#include "items/generators/GlassFullGenerator.h"

#include "houses/views/ItemView.h"
#include "items/drinks/GlassFilling.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GlassFullGenerator);

void GlassFullGenerator::Describe(Schema<GlassFullGenerator>& schema) { schema.Extends<Generator>(); }

void GlassFullGenerator::GenerateAndFill(Color colour, std::optional<Vec2> positionOffset) {
    // A glass that is gone must not stand in the way of the cap.
    CheckItems();
    if (_itemsToGenerate.empty()) return LogEmptyList();
    Generate(
        TakeNextInList(), [colour](Ref<ItemView> glass) { FillGlassOn(&glass->GetObject(), colour); }, positionOffset);
}

}  // namespace mimsy
