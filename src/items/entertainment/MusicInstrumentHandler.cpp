/*
 * Plays one tune at a time, either for a character or for the instrument itself, and silences the
 * radios when it starts. PlayMusic subscribes to the character's drag and detach events, both of
 * which lead to OnBeginDrag, where the subscriptions and the tune end together. `_characterView`
 * also tells OnUpdate whether the sound should follow the instrument.
 */
#include "items/entertainment/MusicInstrumentHandler.h"

#include "app/audio/AudioManager.h"
#include "characters/views/CharacterView.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "houses/views/ViewInputHandler.h"
#include "items/entertainment/RadioController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MusicInstrumentHandler);

void MusicInstrumentHandler::Describe(Schema<MusicInstrumentHandler>& schema) {
    schema.Extends<Component>()
        .Field("_musicClip", &MusicInstrumentHandler::_musicClip)
        .Operation("ToggleMusic", &MusicInstrumentHandler::ToggleMusic)
        .Operation("StopMusic", &MusicInstrumentHandler::StopMusic);
}

void MusicInstrumentHandler::PlayMusic(CharacterView& character) {
    // Drops the subscriptions of the earlier call first; otherwise a second call for the same
    // character would subscribe twice, and a former character could still stop the tune.
    ForgetCharacter();
    _characterView = &character;
    character.InputHandler()->OnBeginDrag.Subscribe(*this, &MusicInstrumentHandler::OnBeginDrag);
    character.OnDeattachObject.Subscribe(*this, &MusicInstrumentHandler::OnBeginDragObject);
    Start(Vec2(character.GetObject().Position()));
}

void MusicInstrumentHandler::ToggleMusic() {
    if (_playing) return StopMusic();
    Start(Vec2(GetObject().Position()));
}

void MusicInstrumentHandler::Start(Vec2 position) {
    // `_musicAS` holds a single source, so the old one has to be stopped before it is overwritten
    // below.
    StopMusic();
    RadioController::StopMusic();
    const auto audio = AudioManager::Get();
    if (!audio) return;
    _musicAS = audio->PlaySound(_musicClip, position, false, true);
    // Set even when the effects are muted and no source came back, so the next tap still counts as
    // a stop.
    _playing = true;
}

void MusicInstrumentHandler::OnBeginDrag() {
    ForgetCharacter();
    StopMusic();
}

void MusicInstrumentHandler::OnBeginDragObject(Ref<ItemView> /*item*/) { OnBeginDrag(); }

void MusicInstrumentHandler::StopMusic() {
    _playing = false;
    // Muted effects give no source at all.
    if (!_musicAS) return;
    if (const auto audio = AudioManager::Get()) audio->StopSound(_musicAS);
    _musicAS = {};
}

bool MusicInstrumentHandler::IsPlaying() const { return _playing; }

void MusicInstrumentHandler::OnUpdate() {
    // The tune goes where the instrument is carried.
    if (!_musicAS || _characterView) return;
    Object& carrier = _musicAS->GetObject();
    // Only x and y follow the instrument; the source keeps its own z.
    carrier.SetPosition(Vec3(Vec2(GetObject().Position()), carrier.Position().z));
}

void MusicInstrumentHandler::OnDestroy() { StopMusic(); }

void MusicInstrumentHandler::ForgetCharacter() {
    // The field is emptied before the unsubscribing, so a repeated call finds no character and
    // does nothing.
    if (const Ref<CharacterView> character = std::exchange(_characterView, {})) {
        character->InputHandler()->OnBeginDrag.Unsubscribe(*this, &MusicInstrumentHandler::OnBeginDrag);
        character->OnDeattachObject.Unsubscribe(*this, &MusicInstrumentHandler::OnBeginDragObject);
    }
}

}  // namespace mimsy
