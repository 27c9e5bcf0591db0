#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Puppet;
class Text;
}  // namespace engine

namespace mimsy {

class ButtonRender;

/// The title's intro and exit, with their sounds.
class TitleScreenView : public engine::Component {
public:
    static void Describe(engine::Schema<TitleScreenView>& schema);

    engine::Ref<engine::Button> ScreenButton() const { return _screenButton; }
    engine::Ref<ButtonRender> OptionsButton() const { return _optionsButton; }
    engine::Ref<ButtonRender> PivacyPolicyButton() const { return _pivacyPolicyButton; }

    void ChangeVersion(std::string_view version);
    /// The rainbow fills, the cast fades in and the letters pop up, to the music and the spoken title.
    void StartAnimation();
    /// The cast cheers. It is over when the next scene may load.
    engine::Routine TransitionCoroutine();

private:
    engine::Routine PlayIntro();
    engine::Routine FillRainbow();
    engine::Routine PopLetters();
    engine::Routine PlaySounds();

    engine::Ref<engine::Button> _screenButton;
    engine::Ref<ButtonRender> _optionsButton;
    engine::Ref<ButtonRender> _pivacyPolicyButton;
    engine::Ref<engine::Text> _appVersionText;
    std::vector<engine::Ref<engine::Image>> _rainbowImages;
    std::vector<engine::Ref<engine::Image>> _titleImages;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _rainbowAnimationDuration = 1;
    float _showCharactersDuration = 1;
    float _titleAnimationDuration = 1;
    float _titleStartScale = 1.6f;
    float _transitionDuration = 2;
    engine::Ref<engine::AudioClip> _music;
    engine::Ref<engine::AudioClip> _crowdSFX;
    engine::Ref<engine::AudioClip> _narrationTitle;
    std::vector<engine::Ref<engine::Puppet>> _skeletonCharacters;
    std::string _winAnimation = "Common/win";

    engine::RoutineSlot _soundCoroutine;
};

}  // namespace mimsy
