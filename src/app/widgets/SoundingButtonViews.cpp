/*
 * Two buttons that override PlayClickSound to send a clip set in content to the audio manager.
 * Without a manager that clip is skipped.
 */
#include "app/widgets/SoundingButtonViews.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ButtonViewWithSound);
ENGINE_REGISTER(ButtonViewMzy);

void ButtonViewWithSound::Describe(Schema<ButtonViewWithSound>& schema) {
    schema.Extends<ButtonViewWithText>().Field("_clickSound", &ButtonViewWithSound::_clickSound);
}

// Does not call the base, so this clip takes the place of whatever the base would do.
void ButtonViewWithSound::PlayClickSound() {
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_clickSound);
}

void ButtonViewMzy::Describe(Schema<ButtonViewMzy>& schema) {
    schema.Extends<ButtonView>().Field("onConfirmAudio", &ButtonViewMzy::_onConfirmAudio);
}

void ButtonViewMzy::PlayClickSound() {
    // Here the base's own handling is kept, and the clip comes on top of it.
    ButtonView::PlayClickSound();
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_onConfirmAudio);
}

}  // namespace mimsy
