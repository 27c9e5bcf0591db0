/*
 * Shows the outcome of a round by switching two mark images on or off and setting a text.
 * Initialize picks that content; PlayStart and PlayBreak only set a trigger on the animator and
 * return a time to wait.
 */
#include "minigames/tictactoe/TictactoeResultRender.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "engine/animator/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;
using Choice = TictactoeModel::Choice;

ENGINE_REGISTER(TictactoeResultRender);

void TictactoeResultRender::Describe(Schema<TictactoeResultRender>& schema) {
    schema.Extends<Component>()
        .Required("animator", &TictactoeResultRender::_animator)
        .Required("playerChoice", &TictactoeResultRender::_playerChoice)
        .Required("aiChoice", &TictactoeResultRender::_aiChoice)
        .Required("resultText", &TictactoeResultRender::_resultText);
}

TictactoeResultRender& TictactoeResultRender::Initialize(Choice choice) {
    // Each image is hidden only when the other side wins, so X leaves the first, O the second, and
    // NONE both.
    _playerChoice->GetObject().SetActive(choice != Choice::O);
    _aiChoice->GetObject().SetActive(choice != Choice::X);
    _resultText->SetText(choice == Choice::NONE ? "Draw!" : "Winner!");
    _animator->Rebind();
    return *this;
}

float TictactoeResultRender::PlayStart() { return wick::SetTriggerAndGetDuration(_animator, "Start"); }

float TictactoeResultRender::PlayBreak() { return wick::SetTriggerAndGetDuration(_animator, "Break"); }

}  // namespace mimsy
