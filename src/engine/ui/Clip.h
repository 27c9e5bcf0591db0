#pragma once

#include "engine/ui/Element.h"

namespace engine {

class Painter;
class Sprite;

/// Cuts the pictures and the touches of everything below it to its element's box.
class Clip final : public Widget {
public:
    static void Describe(Schema<Clip>& schema);

    void Apply(Painter& painter) const;

private:
    /// Cuts pictures to this sprite's alpha too. Of nested shapes only the innermost holds.
    Ref<Sprite> _shape;
};

}  // namespace engine
