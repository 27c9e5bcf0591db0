#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/poster_maker/PosterMakerArm.h"
#include "minigames/poster_maker/PosterMakerJoystick.h"
#include "minigames/poster_maker/PosterMakerModel.h"
#include "minigames/poster_maker/PosterMakerView.h"

namespace mimsy {

class ButtonRender;
class HandView;

/// The crane game: steer the hanging sticker over its silhouette with the joystick, then drop it with the button.
class PosterMakerControl : public GameControl<PosterMakerModel, PosterMakerView> {
public:
    static void Describe(engine::Schema<PosterMakerControl>& schema);

    /// The joystick and the drop button together.
    void EnableButtons(bool value);
    /// From the joystick, on every physics step of a drag.
    void OnDrag();
    void JoystickMovement(float distance, engine::Vec2 direction);
    void OnPlaceStickerButtonClick();
    /// From the view, once a drop has landed `distance` from its place.
    void StickerPlaced(float distance);
    float GetMaximumError() const { return _model.GetMaximumError(); }

    bool IsPlacingSticker() const { return _placingSticker; }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnGameUpdate() override;

private:
    engine::Routine NextSticker();
    engine::Routine AfterDrop();
    void RemoveHand();

    engine::Ref<PosterMakerArm> _arm;
    engine::Ref<PosterMakerJoystick> _joystick;
    engine::Ref<ButtonRender> _placeStickerButton;
    bool _firstTutorialCompleted = false;
    engine::Ref<HandView> _handView;
    bool _placingSticker = true;
};

}  // namespace mimsy
