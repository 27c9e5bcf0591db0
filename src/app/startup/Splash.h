#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Image;
class Puppet;
}  // namespace engine

namespace mimsy {

/// The first thing on the screen: the maker's mascot and jingle, and then on to the title.
class Splash : public engine::Component {
public:
    static void Describe(engine::Schema<Splash>& schema);

protected:
    void OnStart() override { StartRoutine(Play()); }

private:
    engine::Routine Play();

    engine::Ref<engine::Image> _foreground;
    engine::Ref<engine::Object> _panel;
    engine::Ref<engine::AudioClip> _jingle;
    engine::Ref<engine::Puppet> _skeleton;
};

/// Settings for a splash of several panels. Splash has one panel, and timings of its own.
struct SplashSetup {
    engine::Ref<engine::Object> panel;
    float fadeDuration = 0.5f;
    float panelDuration = 1;
    engine::Color panelColor;
    engine::Ref<engine::AudioClip> panelSound;
};

}  // namespace mimsy
