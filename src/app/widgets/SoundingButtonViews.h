#pragma once

#include "WickFramework/ui/ButtonViews.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// The framework's button with a text, sounding at the start of each click.
class ButtonViewWithSound : public wick::ButtonViewWithText {
public:
    static void Describe(engine::Schema<ButtonViewWithSound>& schema);
    void PlayClickSound() override;

private:
    engine::Ref<engine::AudioClip> _clickSound;
};

/// The framework's plain button, sounding at the start of each click.
class ButtonViewMzy : public wick::ButtonView {
public:
    static void Describe(engine::Schema<ButtonViewMzy>& schema);
    void PlayClickSound() override;

private:
    engine::Ref<engine::AudioClip> _onConfirmAudio;
};

}  // namespace mimsy
