#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A figure still in its box, as a map shows the reward that waits at a point.
class MapKeepsy : public engine::Component {
public:
    static void Describe(engine::Schema<MapKeepsy>& schema);

    void Initialize(engine::Ref<engine::Sprite> doll, engine::Ref<engine::Sprite> frontBox, engine::Vec2 dollPosition);

private:
    engine::Ref<engine::SpriteRenderer> _doll;
    engine::Ref<engine::SpriteRenderer> _frontBox;
};

}  // namespace mimsy
