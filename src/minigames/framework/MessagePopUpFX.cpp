/*
 * Drives a text message through its show and hide animations. Both run the same routine in one
 * slot, so starting one replaces the other.
 */
#include "minigames/framework/MessagePopUpFX.h"

#include "engine/animator/Animator.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MessagePopUpFX);

void MessagePopUpFX::Describe(Schema<MessagePopUpFX>& schema) {
    schema.Extends<Component>()
        .Required("message", &MessagePopUpFX::_message)
        .Required("animator", &MessagePopUpFX::_animator);
}

MessagePopUpFX& MessagePopUpFX::UpdateMessage(const std::string& text) {
    _message->SetText(text);
    return *this;
}

MessagePopUpFX& MessagePopUpFX::Show(std::function<void()> onComplete) {
    _playing.Restart(*this, Play("Show", std::move(onComplete)));
    return *this;
}

MessagePopUpFX& MessagePopUpFX::Hide(std::function<void()> onComplete) {
    _playing.Restart(*this, Play("Hide", std::move(onComplete)));
    return *this;
}

// Both arguments are taken by value: the routine outlives the call that started it, and a
// reference to the caller's temporary string would dangle.
Routine MessagePopUpFX::Play(std::string trigger, std::function<void()> onComplete) {
    _animator->SetTrigger(std::move(trigger));
    // Until the trigger has applied, the animator reports the state before, which is long over.
    co_await EndOfFrame();
    co_await Until([this] { return _animator->NormalizedTime() >= 1; });
    // Show and Hide default to an empty callback, and calling an empty std::function throws.
    if (onComplete) onComplete();
}

}  // namespace mimsy
