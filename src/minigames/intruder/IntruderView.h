#pragma once

#include <vector>

#include "minigames/framework/GameView.h"
#include "minigames/intruder/IntruderModel.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class IntruderControl;

/// The grid of picture buttons: it rises into place from below, and flies off upwards when a round is done.
class IntruderView : public GameView {
public:
    static void Describe(engine::Schema<IntruderView>& schema);

    void Init(engine::Ref<IntruderControl> control) { _control = control; }

    /// The collection's first pictures in order, with the intruder somewhere before the last. Ends once every button
    /// is in place and takes taps.
    engine::Routine DrawPuzzle(IntruderModel::IntruderPuzzle puzzle);
    engine::Routine HideAndDestroyButtons();
    void SetButtonsEnabled(bool value);

    /// Where the intruder's button stands, once the grid is shown.
    engine::Vec2 GetSolutionPosition() const { return _solutionPosition; }
    /// In layout order.
    const std::vector<engine::Ref<ButtonRender>>& Buttons() const { return _buttons; }
    engine::Ref<ButtonRender> IntruderItem() const { return _intruderItem; }
    /// The picture that a button of the template shows: three first children deep.
    static engine::Ref<engine::Image> PictureOf(const ButtonRender& button);

private:
    engine::Ref<ButtonRender> AddButton(engine::Ref<engine::Sprite> picture, bool isCorrect);
    void OnClickButton(const ButtonRender& button, bool isCorrect);
    engine::Routine ShowButtons();

    engine::Ref<engine::Object> _gridLayout;
    engine::Ref<ButtonRender> _itemButtonPrefab;
    engine::Ref<IntruderControl> _control;
    engine::Ref<engine::AudioClip> _sfxShow;
    engine::Ref<engine::AudioClip> _sfxHide;
    std::vector<engine::Ref<ButtonRender>> _buttons;
    engine::Vec2 _solutionPosition;
    engine::Ref<ButtonRender> _intruderItem;
};

}  // namespace mimsy
