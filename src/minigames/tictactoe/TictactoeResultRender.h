#pragma once

#include "engine/scene/Component.h"
#include "minigames/tictactoe/TictactoeModel.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace mimsy {

/// A panel that names the outcome of a round, in words. The game itself shows a picture instead.
class TictactoeResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<TictactoeResultRender>& schema);

    /// Shows the winner's mark, or for NONE both.
    TictactoeResultRender& Initialize(TictactoeModel::Choice choice);
    /// These two give the length of the state that the animator is leaving.
    float PlayStart();
    float PlayBreak();

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _playerChoice, _aiChoice;
    engine::Ref<engine::Text> _resultText;
};

}  // namespace mimsy
