#pragma once

#include <string_view>
#include <vector>

#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace mimsy {

class PixelatedButton;
class PixelatedImagesControl;
class PixelatedImagesMainImage;

/// The big picture that sharpens, and below it the buttons that offer pictures to pick, one of them the big one's.
/// The pictures take turns from round to round and from game to game.
class PixelatedImagesView : public GameView {
public:
    /// The preference that turns the pictures round.
    static constexpr std::string_view kIndexKey = "PixelatedImagesIndex";
    /// How long the buttons and the big picture take to pop in or out.
    static constexpr float kPopSeconds = 0.7f;

    static void Describe(engine::Schema<PixelatedImagesView>& schema);

    void Init(engine::Ref<PixelatedImagesControl> control) { _control = control; }

    /// The round's picture, coarse, and `numOptions` different pictures on the buttons, one of them the big one's.
    /// The buttons take no presses meanwhile; it ends once everything has popped in. Throws when there are fewer
    /// pictures or buttons than options.
    engine::Routine DrawPuzzle(int numOptions);
    /// The big picture starts to sharpen over `duration`, and the buttons take presses.
    void ActiveGame(float duration);
    /// The big picture sharpens fully within a moment.
    engine::Routine RevealImage();
    engine::Routine AnimationOut();
    void EnableButtons(bool value);

    /// The picture of the round from the turn stored in the preferences (one out of range is the first), storing the
    /// next. Throws when there is no picture.
    int GetNextTexture2DIndex();
    /// Where the button with the big picture's picture stands, or the origin before there is one.
    engine::Vec2 GetSolutionPosition() const;

    engine::Ref<PixelatedButton> SolutionButton() const { return _solutionButton; }
    const std::vector<engine::Ref<PixelatedButton>>& Buttons() const { return _buttons; }
    const std::vector<engine::Ref<engine::Sprite>>& Pictures() const { return _sprites2Ds; }
    PixelatedImagesMainImage& MainImage() const { return *_mainImage; }
    int PictureIndex() const { return _newTexture2DIndex; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Routine AnimationIn();
    void OnClickButton(bool isSolution);

    std::vector<engine::Ref<engine::Sprite>> _sprites2Ds;
    engine::Ref<PixelatedImagesMainImage> _mainImage;
    float _revealingImageTime = 1;
    std::vector<engine::Ref<PixelatedButton>> _buttons;
    engine::Ref<engine::AudioClip> _sfxShow;
    engine::Ref<engine::AudioClip> _sfxReveal;
    engine::Ref<engine::AudioClip> _sfxHide;

    int _newTexture2DIndex = 0;
    engine::Ref<PixelatedImagesControl> _control;
    engine::Ref<PixelatedButton> _solutionButton;
};

}  // namespace mimsy
