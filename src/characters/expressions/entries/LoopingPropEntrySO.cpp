/*
 * Starts a looping body animation, switches on the prop in the hand, and later switches the prop
 * off. Play hooks the character's drag and detach events; either of them, or OnChangeState when
 * another entry is chosen, can switch the prop off and remove the hooks. Subclasses say which
 * component is the prop and how to switch it. Only the prop is stopped here, not the body's loop.
 */
#include "characters/expressions/entries/LoopingPropEntrySO.h"

#include "characters/expressions/AnimationEntrySO.h"
#include "characters/expressions/entries/HeldItemSteps.h"
#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr const char* kNothingHeld = "No object held by character to Animate.";

bool IsFaceChange(const Ref<ExpressionMenuEntrySO>& next) {
    // Other types of AnimationEntrySO do not count as a face, so they stop the prop.
    const auto face = next.As<AnimationEntrySO>();
    return face && face->Type() == AnimationEntrySO::AnimExpresionType::EXPRESSION;
}
}  // namespace

ENGINE_REGISTER(LoopingPropEntrySO);

void LoopingPropEntrySO::Describe(Schema<LoopingPropEntrySO>& schema) {
    using Self = LoopingPropEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Required("animationName", &Self::animationName)
        .Field("_resetRotation", &Self::_resetRotation);
}

void LoopingPropEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingHeld);
    if (!item) return;
    const Ref<Component> prop = FindProp(*item);
    if (!prop) return;
    // Hooks only once the prop is found, so that an item without one leaves no new subscriptions
    // behind.
    Hook(character);
    if (_resetRotation) Straighten(*item);
    if (const auto body = BodyOf(character)) body->Play(0, animationName, true);
    Switch(*prop, true);
}

bool LoopingPropEntrySO::OnChangeState(const Ref<ExpressionMenuEntrySO>& next) {
    // With no character to ask about, there is nothing to keep running, and the answer is true.
    return !_characterView || StopOn(*_characterView, next);
}

bool LoopingPropEntrySO::StopOn(CharacterView& character, const Ref<ExpressionMenuEntrySO>& next) {
    // Staying on keeps the hooks, so that a drag or a release still stops what the face change left running.
    if (!character.HasAttachedItem() || IsFaceChange(next)) return false;
    const Ref<ItemView> item = TakeHeldItem(character, false, kNothingHeld);
    if (!item) return false;
    Unhook(character);
    SwitchProp(*item, false);
    return true;
}

void LoopingPropEntrySO::Hook(CharacterView& character) {
    _characterView = &character;
    _inputHandler = character.InputHandler();
    // One hook of each on a character, however often it plays.
    Unhook(character);
    const Ref<CharacterView> who = &character;
    if (_inputHandler) {
        // Captures the character instead of reading _characterView, which a later Play on another
        // character overwrites. Each hook so stops the prop of its own character.
        _inputHandler->OnBeginDrag.Subscribe(*this, [this, who] {
            if (who) StopOn(*who, nullptr);
        });
    }
    // Works on the item that the event hands over, since the hand may no longer hold it and
    // TakeHeldItem could not find it.
    character.OnDeattachObject.Subscribe(*this, [this, who](const Ref<ItemView>& released) {
        if (who) Unhook(*who);
        if (released) SwitchProp(*released, false);
    });
}

void LoopingPropEntrySO::Unhook(CharacterView& character) {
    if (const auto input = character.InputHandler()) input->OnBeginDrag.UnsubscribeAll(*this);
    character.OnDeattachObject.UnsubscribeAll(*this);
}

void LoopingPropEntrySO::SwitchProp(ItemView& item, bool on) const {
    if (const auto prop = FindProp(item)) Switch(*prop, on);
}

}  // namespace mimsy
