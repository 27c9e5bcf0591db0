#pragma once

#include "engine/scene/Component.h"
#include "minigames/tictactoe/TictactoeModel.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace mimsy {

/// One cell of the board. The lengths that it waits for are those of the state that its animator is in *before* a
/// trigger, so the resting state sets the pace of the game.
class TictactoeButtonRender : public engine::Component {
public:
    static void Describe(engine::Schema<TictactoeButtonRender>& schema);

    /// Back to an empty cell.
    TictactoeButtonRender& Initialize();
    /// When the mark is drawn it plays `sfx`, if there is one, and calls back.
    void MakeMove(TictactoeModel::Choice currentPlayer, std::function<void()> onCompleteCallback,
                  engine::Ref<engine::AudioClip> sfx = {});
    void PlayComputerWin();
    void PlayCreate();
    float PlayCreateGetDuration();

    engine::Ref<engine::Button> Button() const { return _button; }
    /// The object that shows the cross or the nought.
    engine::Object& Mark() const;

protected:
private:
    engine::Routine DrawMark(std::function<void()> onCompleteCallback, engine::Ref<engine::AudioClip> sfx);

    engine::Ref<engine::Image> _choiceImage;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Sprite> _xSprite, _oSprite;
    engine::RoutineSlot _makeMoveCoroutine;
};

}  // namespace mimsy
