#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A trash can with an open and a closed picture, which content works from an ActionsListener. It sits beside its
/// sprite renderer, whose picture is the closed one.
class Trash : public engine::Component {
public:
    static void Describe(engine::Schema<Trash>& schema);

    /// Takes an item's object. Its record leaves the file with the next write.
    void ThrowObject(engine::Ref<engine::Object> item);
    void ChangeState(bool open);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Sprite> _openSprite;

    engine::Ref<engine::Sprite> _closeSprite;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Tween _punch;
};

}  // namespace mimsy
