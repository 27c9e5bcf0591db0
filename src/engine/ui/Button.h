/*
 * A control that passes pointer clicks on to whatever is bound to `onClick`.
 */
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<> onClick;
};

}  // namespace engine
