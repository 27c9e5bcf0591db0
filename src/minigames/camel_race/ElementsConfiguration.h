#pragma once

#include "minigames/camel_race/Element_Control.h"

namespace mimsy {

/// Lists the pieces of a board, on the root of its template.
class ElementsConfiguration : public engine::Component {
public:
    using Elements = std::vector<engine::Ref<Element_Control>>;

    static void Describe(engine::Schema<ElementsConfiguration>& schema);

    /// Those in play.
    const Elements& InitialElements() const { return _initialElements; }
    /// Those that are kept switched off.
    const Elements& SpawnElements() const { return _spawnElements; }

private:
    Elements _initialElements;
    Elements _spawnElements;
};

}  // namespace mimsy
