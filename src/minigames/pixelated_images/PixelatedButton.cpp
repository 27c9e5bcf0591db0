/*
 * Chains two scale tweens for a press: the first shrinks the object, its end starts the bounce
 * back to 1, and the end of that raises the event. The enable flag is read at the press alone, so
 * disabling the button afterwards does not hold back a callback whose animation is already
 * running.
 */
#include "minigames/pixelated_images/PixelatedButton.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PixelatedButton);

void PixelatedButton::Describe(Schema<PixelatedButton>& schema) {
    schema.Extends<Component>()
        .Required("sprite", &PixelatedButton::_sprite)
        .Field("onClickClip", &PixelatedButton::_onClickClip)
        .Field("clickScaleFactor", &PixelatedButton::_clickScaleFactor)
        .Field("clickDuration", &PixelatedButton::_clickDuration)
        .Field("enable", &PixelatedButton::_enable);
}

void PixelatedButton::AssignMethodToButton(const Entity& owner, std::function<void()> action) {
    if (!action) Log::Warning("Button or action is null. Cannot assign method.");
    // Cleared even for an empty action, after which a press still animates but runs nothing.
    // Without this, a button given a new action each round would run the earlier rounds' actions
    // too.
    _onClickActionCallback.Clear();
    if (action) _onClickActionCallback.Subscribe(owner, std::move(action));
}

void PixelatedButton::OnColliderPress() {
    if (!_enable) return;
    if (const Ref<wick::AudioCoreManager> audio = wick::AudioCoreManager::Get()) audio->PlaySound(_onClickClip);
    Object& object = GetObject();
    // With the defaults it takes 0.1 s down to 0.9 and 0.1 s back, so the callback comes about 0.2
    // s after the press.
    tween::Scale(*this, object, _clickScaleFactor, _clickDuration).OnComplete([this] {
        tween::Scale(*this, GetObject(), 1, _clickDuration).Ease(Ease::OutBounce).OnComplete([this] { RunCallback(); });
    });
}

}  // namespace mimsy
