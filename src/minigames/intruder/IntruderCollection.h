#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace mimsy {

/// Pictures that belong together, such as fruits: a grid shows its first ones, and an intruder may come from it.
class IntruderCollection : public engine::Asset {
public:
    static void Describe(engine::Schema<IntruderCollection>& schema);

    const std::vector<engine::Ref<engine::Sprite>>& Sprites() const { return _sprites; }

private:
    std::vector<engine::Ref<engine::Sprite>> _sprites;
};

}  // namespace mimsy
