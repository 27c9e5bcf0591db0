#pragma once

#include "engine/assets/Asset.h"

namespace mimsy {

/// One kind of interaction between items, such as "cook" or "throw away". Its name is its identity.
class ActionEvent : public engine::Asset {
public:
    bool IsSameAs(const engine::Ref<ActionEvent>& other) const { return other && other->Name() == Name(); }
};

}  // namespace mimsy
