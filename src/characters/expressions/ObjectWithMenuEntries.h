#pragma once

#include "characters/expressions/CharacterMenuSO.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// On a holdable item: a tab of its own that the expression menu of whoever holds it adds after the character's.
class ObjectWithMenuEntries : public engine::Component {
public:
    static void Describe(engine::Schema<ObjectWithMenuEntries>& schema);

    const ExpressionCategory& GetExtraEntries() const { return _extraMenuEntries; }

private:
    ExpressionCategory _extraMenuEntries;
};

}  // namespace mimsy
