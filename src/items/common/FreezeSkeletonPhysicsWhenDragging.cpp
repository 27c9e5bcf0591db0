/*
 * Loops "idle2" while the item is dragged and goes back to "idle" half a second after it is let
 * go. Apart from that, ActivatePhysics switches the bone followers that drive bones; the drag
 * handlers do not call it.
 */
#include "items/common/FreezeSkeletonPhysicsWhenDragging.h"

#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kSettleSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(FreezeSkeletonPhysicsWhenDragging);

void FreezeSkeletonPhysicsWhenDragging::Describe(Schema<FreezeSkeletonPhysicsWhenDragging>& schema) {
    schema.Extends<Component>().Operation("ActivatePhysics", &FreezeSkeletonPhysicsWhenDragging::ActivatePhysics);
}

void FreezeSkeletonPhysicsWhenDragging::OnCreate() {
    // FindOwn skips carried items and characters, so their skeletons are not taken for this one's.
    // It may find none, and then the calls below do nothing.
    _skeleton = FindOwn<Skeleton>(GetObject());
    const auto input = GetComponent<ViewInputHandler>();
    input->OnBeginDrag.Subscribe(*this, &FreezeSkeletonPhysicsWhenDragging::OnBeginDrag);
    input->OnEndDrag.Subscribe(*this, &FreezeSkeletonPhysicsWhenDragging::OnEndDrag, end_drag::kLetGo);
}

void FreezeSkeletonPhysicsWhenDragging::OnBeginDrag() { Loop("idle2"); }

void FreezeSkeletonPhysicsWhenDragging::OnEndDrag() {
    After(*this, Seconds(kSettleSeconds), [this] { Loop("idle"); });
}

void FreezeSkeletonPhysicsWhenDragging::ActivatePhysics(bool value) {
    if (!_skeleton) return;
    for (const auto& follower : _skeleton->GetComponentsInDescendants<BoneFollower>()) {
        // Followers in other modes keep the state they had.
        if (follower->Mode() == BoneMode::Drive) follower->SetEnabled(value);
    }
}

void FreezeSkeletonPhysicsWhenDragging::Loop(std::string_view animation) const {
    if (_skeleton) _skeleton->Play(0, animation, true);
}

}  // namespace mimsy
