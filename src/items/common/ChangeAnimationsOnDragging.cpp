/*
 * Ties two looping animations to the drag events of the item's input handler. Creation sets the
 * blend times and subscribes, and both handlers end in Loop, which plays on track 0, so one
 * animation replaces the other.
 */
#include "items/common/ChangeAnimationsOnDragging.h"

#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ChangeAnimationsOnDragging);

void ChangeAnimationsOnDragging::Describe(Schema<ChangeAnimationsOnDragging>& schema) {
    schema.Extends<Component>()
        .Required("_skeleton", &ChangeAnimationsOnDragging::_skeleton)
        .Required("_animationOnDrag", &ChangeAnimationsOnDragging::_animationOnDrag)
        .Required("_animationOnDrop", &ChangeAnimationsOnDragging::_animationOnDrop)
        .Field("_animationsMixTime", &ChangeAnimationsOnDragging::_animationsMixTime)
        .Field("_dropAnimationDelay", &ChangeAnimationsOnDragging::_dropAnimationDelay);
}

void ChangeAnimationsOnDragging::OnValidate() {
    _skeleton->Rig()->CheckAnimation(_animationOnDrag);
    _skeleton->Rig()->CheckAnimation(_animationOnDrop);
}

void ChangeAnimationsOnDragging::OnCreate() {
    // Letting go blends over the configured time, while picking up cuts over at once, so the item
    // answers the finger without lag.
    _skeleton->Rig()->SetMix(_animationOnDrag, _animationOnDrop, _animationsMixTime);
    _skeleton->Rig()->SetMix(_animationOnDrop, _animationOnDrag, 0);

    const auto input = GetComponent<ViewInputHandler>();
    input->OnBeginDrag.Subscribe(*this, &ChangeAnimationsOnDragging::OnBeginDrag);
    input->OnEndDrag.Subscribe(*this, &ChangeAnimationsOnDragging::OnEndDrag, end_drag::kLetGo);
}

void ChangeAnimationsOnDragging::OnBeginDrag() { Loop(_animationOnDrag); }

void ChangeAnimationsOnDragging::OnEndDrag() {
    // A delay of exactly 0 switches within the same call instead of going through a timer.
    if (_dropAnimationDelay == 0) return Loop(_animationOnDrop);
    After(*this, Seconds(_dropAnimationDelay), [this] { Loop(_animationOnDrop); });
}

void ChangeAnimationsOnDragging::Loop(const std::string& animation) const {
    // The drop may play later from a timer, so the skeleton is tested at each call.
    if (_skeleton) _skeleton->Play(0, animation, true);
}

}  // namespace mimsy
