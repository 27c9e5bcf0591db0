#pragma once

#include "items/generators/Generator.h"

namespace mimsy {

/// The dispenser inside a drink machine: it hands out the next glass of its list and fills it with the machine's
/// drink as it pops in. Glasses come in the order of the list, whatever the mode says, and a machine never goes after
/// its first glass. The machine asks it for each glass, with its drink; a tap of its own would hand out an empty one,
/// so machines switch `_generateOnPress` off.
class GlassFullGenerator : public Generator {
public:
    static void Describe(engine::Schema<GlassFullGenerator>& schema);

    /// At `positionOffset` from the pivot, or at the dispenser's own offset.
    void GenerateAndFill(engine::Color colour, std::optional<engine::Vec2> positionOffset = {});
};

}  // namespace mimsy
