#pragma once

#include "items/cooking/Cook.h"

namespace mimsy {

/// A blender, which splashes when it runs without its lid.
class BlenderCook : public Cook {
public:
    static void Describe(engine::Schema<BlenderCook>& schema);

protected:
    engine::Routine PlayCookingAnimation() override;

private:
    /// The lid. A TakePutTop shows and hides it.
    engine::Ref<engine::Object> _top;
    engine::Ref<engine::Object> _particles;
};

}  // namespace mimsy
