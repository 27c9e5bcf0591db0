#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

class CharacterView;

/// A musical instrument: its tune loops where it is played, by a character that holds it or by a tap on the
/// instrument itself. The radios fall silent for it. A character's tune stops when the character is picked up or lets
/// go of something; the instrument's own carries on while it is carried about, and a second tap stops it.
class MusicInstrumentHandler : public engine::Component {
public:
    static void Describe(engine::Schema<MusicInstrumentHandler>& schema);

    void PlayMusic(CharacterView& character);
    /// A tap on the instrument: its tune, or silence again.
    void ToggleMusic();
    void StopMusic();
    bool IsPlaying() const;

    void OnBeginDrag();
    void OnBeginDragObject(engine::Ref<class ItemView> item);

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Start(engine::Vec2 position);
    void ForgetCharacter();

    engine::Ref<engine::AudioClip> _musicClip;
    /// Empty while silent, and also when the effects are muted.
    engine::Ref<engine::AudioSource> _musicAS;
    engine::Ref<CharacterView> _characterView;
    bool _playing = false;
};

}  // namespace mimsy
