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
        .Field("figureFrame", &ExpressionButtonRender::_figureFrame);
}

void ExpressionButtonRender::ShowPicture(const ExpressionMenuEntrySO& entry, Ref<Rig> rig, const std::string& skin) {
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
}

}  // namespace mimsy
