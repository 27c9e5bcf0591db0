/*
 * Shows the mark on one board button and plays its animations through the animator's triggers.
 * MakeMove puts in the sprite and then starts DrawMark, which waits out the animation before it
 * sounds the clip and tells the caller.
 */
#include "minigames/tictactoe/TictactoeButtonRender.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "app/audio/AudioManager.h"
#include "engine/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TictactoeButtonRender);

void TictactoeButtonRender::Describe(Schema<TictactoeButtonRender>& schema) {
    schema.Extends<Component>()
        .Required("choiceImage", &TictactoeButtonRender::_choiceImage)
        .Required("animator", &TictactoeButtonRender::_animator)
        .Required("button", &TictactoeButtonRender::_button, kOrOwn)
        .Required("xSprite", &TictactoeButtonRender::_xSprite)
        .Required("oSprite", &TictactoeButtonRender::_oSprite);
}

Object& TictactoeButtonRender::Mark() const { return _choiceImage->GetObject(); }

TictactoeButtonRender& TictactoeButtonRender::Initialize() {
    _animator->Rebind();
    return *this;
}

void TictactoeButtonRender::MakeMove(TictactoeModel::Choice currentPlayer, std::function<void()> onCompleteCallback,
                                     Ref<AudioClip> sfx) {
    // Chosen before the trigger fires, so that the animation shows the right mark. Any choice but
    // O gets the X sprite.
    _choiceImage->SetSprite(currentPlayer == TictactoeModel::Choice::O ? _oSprite : _xSprite);
    _makeMoveCoroutine.Restart(*this, DrawMark(std::move(onCompleteCallback), sfx));
}

Routine TictactoeButtonRender::DrawMark(std::function<void()> onCompleteCallback, Ref<AudioClip> sfx) {
    co_await Seconds(wick::SetTriggerAndGetDuration(_animator, "Make Move"));
    if (sfx) AudioManager::Get()->PlaySound(sfx);
    // Called without a check, so a move needs a callback: an empty std::function would throw here.
    // The clip may be left out.
    onCompleteCallback();
}

void TictactoeButtonRender::PlayComputerWin() { _animator->SetTrigger("IAWin"); }

void TictactoeButtonRender::PlayCreate() { _animator->SetTrigger("Create"); }

// Fires the same trigger as PlayCreate, for a caller that has to wait for the animation.
float TictactoeButtonRender::PlayCreateGetDuration() { return wick::SetTriggerAndGetDuration(_animator, "Create"); }

}  // namespace mimsy
