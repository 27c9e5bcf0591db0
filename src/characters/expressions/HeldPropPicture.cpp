#include "characters/expressions/HeldPropPicture.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "app/catalogue/ItemModelData.h"
#include "characters/views/CharacterView.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {

float AngleOf(Vec2 axis) { return std::atan2(axis.y, axis.x) * 180 / std::numbers::pi_v<float>; }

/// The box round what the item shows, in the world; its shadow left out.
std::optional<Rect> PictureBounds(Object& item) {
    const Ref<Object> picture = item.FindChild("Picture");
    if (!picture) return std::nullopt;
    std::optional<Rect> bounds;
    for (const auto& renderer : picture->GetComponentsInDescendants<Renderer>()) {
        const Rect box = renderer->Bounds();
        bounds = bounds ? bounds->Including(box) : box;
    }
    return bounds;
}

}  // namespace

HeldPropPicture HeldPropPicture::Of(const CharacterView& character) {
    const Ref<Puppet> body = character.GetComponentInDescendants<Puppet>();
    const BoneSlot& hand = character.HandSlot();
    if (!body || !CharacterView::IsSlotOcuppied(hand) || !body->HasBone(hand.BoneName)) return {};
    const Ref<ItemView> item = hand.AttachedItem->GetComponent<ItemView>();
    const auto bounds = item ? PictureBounds(item->GetObject()) : std::nullopt;
    if (!bounds || !item->ItemModelData() || !item->ItemModelData()->Icon) return {};

    // Measured in the bone's frame, so that it turns and swings with the hand of whichever pose the button shows.
    const Affine bone = body->BoneToWorld(hand.BoneName);
    const float unit = Length(bone.x);
    if (unit <= 0) return {};
    HeldPropPicture held;
    held.sprite = item->ItemModelData()->Icon;
    held.bone = hand.BoneName;
    held.middle = bone.Inverse().Point(bounds->Center());
    held.size = bounds->Size() / unit;
    held.degrees = -AngleOf(bone.x);
    return held;
}

bool HeldPropPicture::PlaceIn(const Puppet& portrait, Image& prop) const {
    if (!portrait.HasBone(bone)) return false;
    Object& object = prop.GetObject();
    const Ref<Object> parent = object.Parent();
    if (!parent) return false;
    // The bone in the frame of the prop's parent, which the portrait's own scale and place already include.
    const Affine bone = parent->ToWorld().Inverse() * portrait.BoneToWorld(this->bone);
    prop.SetSprite(sprite);
    prop.SetKeepAspect(true);
    object.SetLocalPosition(Vec3(bone.Point(middle), 0));
    object.SetLocalAngle(AngleOf(bone.x) + degrees);
    Element::Of(object).SetSize(size * Length(bone.x));
    return true;
}

}  // namespace mimsy
