/*
 * Draws the picture on an entry's button. Artwork wins when there is any; otherwise the entry
 * poses the portrait rig, its answer picks the face or the figure frame, and the portrait takes
 * that frame's place and scale. For an entry that needs a held item the prop is then put in the
 * hand, and the portrait is shifted if the prop would reach past the disc.
 */
#include "characters/expressions/ExpressionButtonRender.h"

#include <algorithm>

#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ExpressionButtonRender);

void ExpressionButtonRender::Describe(Schema<ExpressionButtonRender>& schema) {
    schema.Extends<ButtonRender>()
        .Field("portrait", &ExpressionButtonRender::_portrait)
        .Field("faceFrame", &ExpressionButtonRender::_faceFrame)
        .Field("figureFrame", &ExpressionButtonRender::_figureFrame)
        .Field("prop", &ExpressionButtonRender::_prop);
}

void ExpressionButtonRender::ShowPicture(const ExpressionMenuEntrySO& entry, Ref<Rig> rig, const std::string& skin,
                                         const HeldPropPicture& held) {
    ChangeSprite(entry.artwork);
    if (const Ref<Image> artwork = Artwork()) artwork->GetObject().SetActive(static_cast<bool>(entry.artwork));
    if (!_portrait) return;

    EntryPicture picture = EntryPicture::None;
    if (!entry.artwork && rig) {
        _portrait->SetRig(rig);
        if (!skin.empty()) _portrait->SetSkin(skin);
        picture = entry.PoseAsPicture(*_portrait);
    }
    const Ref<Object> frame = picture == EntryPicture::Face ? _faceFrame : _figureFrame;
    _portrait->GetObject().SetActive(picture != EntryPicture::None && frame);
    if (picture == EntryPicture::None || !frame) return;
    Object& portrait = _portrait->GetObject();
    // Starting from the frame's own place each time discards the shift that KeepPropInView made
    // for an earlier picture.
    portrait.SetLocalPosition(frame->LocalPosition());
    portrait.SetLocalScale(frame->LocalScale());
    // The pose is new: the prop is placed in the hand after it.
    if (!_prop) return;
    const bool holds = entry.NeedsHeldItem() && held && held.PlaceIn(*_portrait, *_prop);
    _prop->GetObject().SetActive(holds);
    if (holds) KeepPropInView();
}

void ExpressionButtonRender::KeepPropInView() {
    // A prop held high or far out would be cut by the disc: the figure moves the other way, as far as it need.
    constexpr float kMargin = 8;
    constexpr float kFurthest = 34;
    Object& portrait = _portrait->GetObject();
    const Ref<Object> disc = portrait.Parent();
    if (!disc) return;
    const Vec2 half = Element::Of(*disc).Size() * 0.5f - kMargin;
    const Vec2 scale(portrait.LocalScale());
    const Vec2 middle = Vec2(portrait.LocalPosition()) + Vec2(_prop->GetObject().LocalPosition()) * scale;
    const Vec2 reach = Element::Of(_prop->GetObject()).Size() * scale * 0.5f;
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        // For a disc 100 wide, half is 42. A prop with its middle at 40 and a reach of 10 ends at
        // 50, so over is 8 and the portrait moves by -8; with its middle at -40, under is -8 and
        // it moves by 8.
        const float over = middle[axis] + reach[axis] - half[axis];
        const float under = middle[axis] - reach[axis] + half[axis];
        shift[axis] = over > 0 ? -over : under < 0 ? -under : 0;
        // The figure moves at most 34 on each axis, even if the prop still sticks out.
        shift[axis] = std::clamp(shift[axis], -kFurthest, kFurthest);
    }
    portrait.SetLocalPosition(portrait.LocalPosition() + Vec3(shift, 0));
}

}  // namespace mimsy
