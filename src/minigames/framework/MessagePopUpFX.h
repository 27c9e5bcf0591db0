#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace mimsy {

/// A line of text that an animator brings in and takes away, by its triggers "Show" and "Hide".
class MessagePopUpFX : public engine::Component {
public:
    static void Describe(engine::Schema<MessagePopUpFX>& schema);

    MessagePopUpFX& UpdateMessage(const std::string& text);
    /// Each of these three drops the callback of the call before it.
    MessagePopUpFX& Show(std::function<void()> onComplete = {});
    MessagePopUpFX& Hide(std::function<void()> onComplete = {});
    void StopCoroutine() { _playing.Stop(); }

private:
    engine::Routine Play(std::string trigger, std::function<void()> onComplete);

    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Animator> _animator;
    engine::RoutineSlot _playing;
};

}  // namespace mimsy
