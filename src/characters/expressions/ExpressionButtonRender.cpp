#include "characters/expressions/ExpressionButtonRender.h"

#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/CanvasSkeleton.h"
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
    portrait.SetLocalPosition(frame->LocalPosition());
    portrait.SetLocalScale(frame->LocalScale());
    // The pose is new: the prop is placed in the hand after it.
    if (_prop) _prop->GetObject().SetActive(entry.NeedsHeldItem() && held && held.PlaceIn(*_portrait, *_prop));
}

}  // namespace mimsy
