/*
 * Clones the object behind a reference, hangs the copy under its parent and poses it, and wakes it
 * last, so that its creation hooks already see the final pose.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/ObjectBuilder.h"

namespace engine {
namespace {

// Scale is divided by the parent's, so a world scale of 6 under a parent of 2 becomes a local 3.
void TakeWorldPose(Object& copy, const Object& original) {
    copy.SetPosition(original.Position());
    copy.SetRotation(original.Rotation());
    // A flattened parent makes this infinite, and the copy then keeps its own scale.
    copy.SetLocalScale(original.WorldScale() / (copy.Parent() ? copy.Parent()->WorldScale() : Vec3(1)));
}

}  // namespace

Ref<Entity> detail::Instantiate(const Ref<Entity>& original, const Placement& placement) {
    const Ref<Object> source = Related(original, RefKind::Of<Object>()).As<Object>();
    if (!source) throw EmptyRefError("There is nothing to instantiate");

    CloneMap map;
    Object& copy = ObjectBuilder::Hang(ObjectBuilder::Clone(*source, map), placement.parent);
    if (placement.keep == Keep::WorldPose) TakeWorldPose(copy, *source);
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    ObjectBuilder::Awaken(copy);
    // The map leads from the original, object or component, to its twin.
    return map(original);
}

}  // namespace engine
