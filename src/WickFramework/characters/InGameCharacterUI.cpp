/*
 * Places and moves a character's canvas skeleton, and passes clicks on its button to OnTouch.
 * Showing and hiding are the same slide, SlideTo, with a different marker, while Reset jumps to
 * the off-screen marker without a tween. OnValidate rejects an offscreen character that lacks a
 * marker, which is why the later code reads the markers unchecked.
 */
#include "WickFramework/characters/InGameCharacterUI.h"

#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(InGameCharacterUI);

void InGameCharacterUI::Describe(Schema<InGameCharacterUI>& schema) {
    schema.Extends<InGameCharacterBase>()
        .Field("_skeleton", &InGameCharacterUI::_skeleton)
        .Field("_button", &InGameCharacterUI::_button, kOrOwn)
        .Field("_offScreenRectTransform", &InGameCharacterUI::_offScreenRectTransform)
        .Field("_inScreenRectTransform", &InGameCharacterUI::_inScreenRectTransform)
        .Field("_animationSpeed", &InGameCharacterUI::_animationSpeed);
}

void InGameCharacterUI::OnValidate() {
    InGameCharacterBase::OnValidate();
    if (IsOffscreenCharacter() && !(_offScreenRectTransform && _inScreenRectTransform)) {
        throw ContentError("an offscreen character needs _offScreenRectTransform and _inScreenRectTransform");
    }
}

void InGameCharacterUI::OnCreate() {
    InGameCharacterBase::OnCreate();
    BindButton();
}

Ref<CanvasSkeleton> InGameCharacterUI::GetSkeletonComponent() const {
    // An unassigned skeleton is searched for again on every call. Inactive descendants count, so a
    // switched-off skeleton is found too.
    return _skeleton ? _skeleton : GetComponentInDescendants<CanvasSkeleton>(Inactive::Include);
}

Ref<Puppet> InGameCharacterUI::Puppet() const { return GetSkeletonComponent(); }

void InGameCharacterUI::Reset() {
    if (!IsOffscreenCharacter()) return;
    GetSkeletonComponent()->GetElement().SetAnchoredPosition(_offScreenRectTransform->AnchoredPosition());
}

void InGameCharacterUI::BindButton() {
    if (!_button) return;
    // Clearing first means that binding twice still gives one OnTouch for a click.
    _button->onClick.Clear();
    _button->onClick.Subscribe(*this, [this] { OnTouch(); });
}

Routine InGameCharacterUI::SlideTo(Ref<Element> marker) {
    tween::MoveAnchored(*this, GetSkeletonComponent()->GetElement(), marker->AnchoredPosition(), _animationSpeed)
        .Ease(Ease::OutCubic);
    // The tween is not awaited itself; waiting for its duration keeps the routine going until the
    // slide is due to end.
    co_await Seconds(_animationSpeed);
}

}  // namespace wick
