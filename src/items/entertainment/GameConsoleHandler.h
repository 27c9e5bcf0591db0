#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A hand-held game console: its screen lights up with a game and a little tune loops while it is on.
class GameConsoleHandler : public engine::Component {
public:
    static void Describe(engine::Schema<GameConsoleHandler>& schema);

    void SetConsoleStatus(bool on);
    /// A tap on the console itself.
    void Toggle() { SetConsoleStatus(!_isOn); }
    bool IsOn() const { return _isOn; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StopSound();

    engine::Ref<engine::Sprite> _consoleOn;
    engine::Ref<engine::Sprite> _consoleOff;
    engine::Ref<engine::Object> _lightObject;
    engine::Ref<engine::AudioClip> _consoleOnSFX;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// Empty while nothing plays, and also when the effects are muted.
    engine::Ref<engine::AudioSource> _as;
    bool _isOn = false;
};

}  // namespace mimsy
