#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A picture to pick, in the world beside a collider. Pressed while it is enabled, it plays its sound, squeezes and
/// bounces back, and only then runs its callback.
class PixelatedButton : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<PixelatedButton>& schema);

    /// Replaces the one callback, which is dropped with its owner. An empty one is stored all the same, with a warning.
    void AssignMethodToButton(const engine::Entity& owner, std::function<void()> action);
    void Enable(bool value) { _enable = value; }
    bool IsEnabled() const { return _enable; }

    engine::Ref<engine::SpriteRenderer> SpriteRenderer() const { return _sprite; }

protected:
    void OnColliderPress() override;

private:
    void RunCallback() { _onClickActionCallback.Raise(); }

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::AudioClip> _onClickClip;
    float _clickScaleFactor = 0.9f;
    float _clickDuration = 0.1f;
    bool _enable = true;
    engine::Event<> _onClickActionCallback;
};

}  // namespace mimsy
