#include "items/common/ItemAudioHandler.h"

#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ItemAudioHandler);

void ItemAudioHandler::Describe(Schema<ItemAudioHandler>& schema) {
    schema.Extends<Component>()
        .Field("_onPressSFX", &ItemAudioHandler::_onPressSFX)
        .Field("_onPickSFX", &ItemAudioHandler::_onPickSFX)
        .Field("_onDropOKSFX", &ItemAudioHandler::_onDropOKSFX)
        .Field("_onDropKOSFX", &ItemAudioHandler::_onDropKOSFX);
}

void ItemAudioHandler::OnCreate() {
    const auto playOn = [this](Event<>& event, const wick::GameAudio& sound) {
        if (sound.Clip) event.Subscribe(*this, [&sound] { sound.Play(); });
    };
    const auto input = GetComponent<ViewInputHandler>();
    const auto drop = GetComponent<ViewDropHandler>();
    playOn(input->OnPress, _onPressSFX);
    playOn(input->OnBeginDrag, _onPickSFX);
    playOn(drop->OnCanPlace, _onDropOKSFX);
    playOn(drop->OnCannotPlace, _onDropKOSFX);
}

}  // namespace mimsy
