#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A treat on a platform, in one of several looks. The truck collects it by driving through.
class PickableReward : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<PickableReward>& schema);

    void OnTriggerBegin(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<engine::Sprite>> _possibleSprites;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace mimsy
