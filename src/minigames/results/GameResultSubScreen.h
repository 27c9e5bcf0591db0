#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioClip;
class Puppet;
}  // namespace engine

namespace mimsy {

/// One stage of the result screens. All stages share one character, and each has a container that starts hidden.
class GameResultSubScreen : public engine::Component {
public:
    static void Describe(engine::Schema<GameResultSubScreen>& schema);

    virtual engine::Routine AnimationIn();
    virtual engine::Routine AnimationOut();

protected:
    void OnCreate() override;

    /// Sets the character off to this stage's place.
    void BringCharacter(engine::Ease ease);

    engine::Ref<engine::Puppet> _character;
    engine::Ref<engine::Object> _screenContainer;
    engine::Ref<engine::Object> _characterPosition;
    float _moveCharacterTime = 0.5f;
};

}  // namespace mimsy
