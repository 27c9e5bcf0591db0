#pragma once

#include "engine/render/Material.h"
#include "minigames/framework/GameView.h"
#include "minigames/poster_maker/PosterMakerArm.h"
#include "minigames/poster_maker/PosterMakerModel.h"
#include "minigames/poster_maker/PosterMakerShadow.h"
#include "minigames/poster_maker/PosterMakerSticker.h"

namespace mimsy {

class PosterMakerControl;

/// The poster with its silhouettes, the sticker on the crane, its shadow, and the drop.
class PosterMakerView : public GameView {
public:
    static void Describe(engine::Schema<PosterMakerView>& schema);

    void StartGame() override;

    /// Brings the poster in, with the stickers still to place shown as silhouettes.
    engine::Routine DrawPoster(const PosterMakerModel::PosterMakerPosterData& poster);
    /// Hangs the poster's sticker at `id` from the crane and brings the crane in.
    engine::Routine NextSticker(int id);
    /// Lets the sticker fall, and tells the controller how far from its place it landed.
    engine::Routine DropSticker();
    engine::Routine HideArm();

    /// In the plane, from where the hanging sticker would land to its place; the largest float without a sticker.
    float GetCurrentStickerDistance() const;
    engine::Ref<engine::Object> CurrentSticker() const { return _currentSticker; }
    engine::Ref<engine::SpriteRenderer> CurrentSilhouette() const { return _currentStickerSilhouette; }

private:
    engine::Routine AnimationIn();
    void PlayDropFX(float distance);

    engine::Ref<engine::Object> _posterPosition, _posterInitialPosition;
    engine::Ref<PosterMakerSticker> _stickerToPlacePF;
    engine::Ref<engine::Material> _whiteMaterial;
    engine::Ref<engine::Object> _stickerParent;
    engine::Ref<PosterMakerShadow> _stickerShadow;
    float _shadowDistance = 1;
    engine::Ref<PosterMakerControl> _control;
    engine::Ref<PosterMakerArm> _arm;
    engine::Ref<engine::AudioClip> _SFXStickerFall, _SFXStickerPlaced;

    engine::Ref<PosterMakerPoster> _currentPosterView;
    engine::Ref<engine::Object> _currentSticker;
    engine::Ref<engine::SpriteRenderer> _currentStickerSilhouette;
};

}  // namespace mimsy
