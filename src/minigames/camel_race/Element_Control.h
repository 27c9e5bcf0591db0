#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// A piece of the board that is set up when the board is built.
class Element_Control : public engine::Component {
public:
    virtual void Initialize() = 0;

protected:
    bool _initialized = false;
};

}  // namespace mimsy
