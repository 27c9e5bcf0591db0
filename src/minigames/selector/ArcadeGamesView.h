#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace mimsy {

class ButtonRender;

/// The canvas arcade's frame: the way back, the background and the veil that lifts as the selector opens.
class ArcadeGamesView : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesView>& schema);

    void Initialize();
    /// Lifts the veil as the selector opens, or lays it back and calms the background as it closes, over 1 s.
    void OpenGameSelector(bool open);

    engine::Ref<ButtonRender> ReturnButton() const { return _returnButton; }
    bool IsFading() const { return _fade.IsRunning(); }

protected:
    void OnValidate() override;

private:
    engine::Routine Fade(bool open);

    engine::Ref<ButtonRender> _returnButton;
    engine::Ref<engine::Image> _bgColorImage;
    engine::Ref<engine::Image> _blackFadeImage;
    engine::Color _baseBgColor;
    float _fadeAlpha = 0.2f;
    engine::RoutineSlot _fade;
    engine::Color _blackFadeOriginalColor;
};

}  // namespace mimsy
