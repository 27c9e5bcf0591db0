#pragma once

#include "items/cooking/Cook.h"

namespace mimsy {

/// A toaster, into which a slice is seen to sink.
class ToasterCook : public Cook {
public:
    static void Describe(engine::Schema<ToasterCook>& schema);

protected:
    engine::Routine PlayCookingAnimation() override;

private:
    engine::Ref<engine::Object> _bread;
};

}  // namespace mimsy
