/*
 * Draws a posed rig as a canvas graphic. Validating, copying and enabling go to `Graphic` first
 * and then to the puppet half, and `Draw` paints the current pose's pictures from back to front
 * through one rig-to-world transform.
 */
#include "engine/skeleton/CanvasSkeleton.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER(CanvasSkeleton);

void CanvasSkeleton::Describe(Schema<CanvasSkeleton>& schema) {
    schema.Extends<Graphic>().Field("flipX", &CanvasSkeleton::_flipX);
    DescribePuppet(schema);
}

void CanvasSkeleton::OnValidate() {
    Graphic::OnValidate();
    ValidatePuppet();
}

void CanvasSkeleton::OnCopiedFrom(const Component& original) {
    Graphic::OnCopiedFrom(original);
    CopyPuppet(static_cast<const CanvasSkeleton&>(original));
}

void CanvasSkeleton::OnEnable() {
    Graphic::OnEnable();
    EnablePuppet();
}

Affine CanvasSkeleton::RigToWorld() const {
    // The flip is applied in the rig's own space, so it mirrors about the drawing's pivot: the
    // point (1, 2) becomes (-1, 2) times `kPixelsPerUnit` before the object's transform.
    return GetObject().ToWorld() * Affine::From({}, 0, Vec2(_flipX ? -1 : 1, 1) * kPixelsPerUnit);
}

std::optional<Vec2> CanvasSkeleton::NativeSize() const {
    return Rig() ? Rig()->Drawing().Size() * (Rig()->Scale() * kPixelsPerUnit) : Vec2(0);
}

void CanvasSkeleton::Draw(Painter& painter) {
    NoteSeen();
    const Affine toWorld = RigToWorld();
    for (const PosedPicture& picture : CurrentPose().Pictures()) {
        painter.DrawSprite(*picture.sprite, toWorld * picture.toRig, picture.color);
    }
}

}  // namespace engine
