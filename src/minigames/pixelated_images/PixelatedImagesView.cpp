/*
 * Deals each round's pictures onto the buttons and plays the sounds and pop animations around
 * them. A round goes through DrawPuzzle, ActiveGame, RevealImage and AnimationOut in that order;
 * the first disables the buttons and the second enables them. A press travels from the button's
 * callback through OnClickButton to the control, carrying whether that button held the solution.
 */
#include "minigames/pixelated_images/PixelatedImagesView.h"

#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/kit/TakeTurn.h"
#include "minigames/pixelated_images/PixelatedButton.h"
#include "minigames/pixelated_images/PixelatedImagesControl.h"
#include "minigames/pixelated_images/PixelatedImagesMainImage.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PixelatedImagesView);

void PixelatedImagesView::Describe(Schema<PixelatedImagesView>& schema) {
    schema.Extends<GameView>()
        .Field("_sprites2Ds", &PixelatedImagesView::_sprites2Ds)
        .Required("_mainImage", &PixelatedImagesView::_mainImage)
        .Field("_revealingImageTime", &PixelatedImagesView::_revealingImageTime)
        .Field("_buttons", &PixelatedImagesView::_buttons)
        .Field("_sfxShow", &PixelatedImagesView::_sfxShow)
        .Field("_sfxReveal", &PixelatedImagesView::_sfxReveal)
        .Field("_sfxHide", &PixelatedImagesView::_sfxHide);
}

void PixelatedImagesView::OnValidate() {
    GameView::OnValidate();
    for (const Ref<PixelatedButton>& button : _buttons) {
        // The loops below use each button without a null check, so a gap in the list has to be
        // caught here.
        if (!button) throw ContentError("A button of the pixelated pictures is missing.");
    }
}

void PixelatedImagesView::OnCreate() {
    for (const Ref<PixelatedButton>& button : _buttons) {
        button->SpriteRenderer()->SetSprite({});
        // The buttons stay at this scale until the first AnimationIn brings them to 1.
        button->GetObject().SetLocalScale(0);
    }
}

int PixelatedImagesView::GetNextTexture2DIndex() {
    return _newTexture2DIndex = TakeTurn(kIndexKey, static_cast<int>(_sprites2Ds.size()));
}

Routine PixelatedImagesView::DrawPuzzle(int numOptions) {
    const int pictures = static_cast<int>(_sprites2Ds.size());
    // At least one option is needed, for the solution itself. The check comes before
    // GetNextTexture2DIndex, so a refused puzzle uses up no picture's turn.
    if (numOptions < 1 || numOptions > pictures || numOptions > static_cast<int>(_buttons.size())) {
        throw std::logic_error("The pixelated pictures need a picture and a button for every option");
    }
    EnableButtons(false);
    for (const Ref<PixelatedButton>& button : _buttons) button->SpriteRenderer()->SetSprite({});

    const int solution = GetNextTexture2DIndex();
    _mainImage->SetSprite(_sprites2Ds[solution]);
    // The solution is left out of the draw and added afterwards, so it is on offer exactly once.
    // With 5 pictures, 3 options and solution 2, the draw might give 0 and 3; with 2 added and
    // shuffled, the buttons might show 3, 2, 0.
    std::vector<int> options = wick::GetRandomNumbersExcluding(solution, pictures - 1, numOptions - 1);
    options.push_back(solution);
    wick::Shuffle(options);

    for (std::size_t place = 0; place < _buttons.size(); ++place) {
        PixelatedButton& button = *_buttons[place];
        const bool offered = place < options.size();
        // With 4 buttons and 3 options, the fourth is inactive for this round. Setting it each
        // time also brings a button back when a later round offers more.
        button.GetObject().SetActive(offered);
        if (!offered) continue;
        const bool isSolution = options[place] == solution;
        button.SpriteRenderer()->SetSprite(_sprites2Ds[options[place]]);
        // The flag is captured by value because the callback runs long after this loop. Assigning
        // again replaces last round's callback, whose flag may no longer fit the picture.
        button.AssignMethodToButton(*this, [this, isSolution] { OnClickButton(isSolution); });
        if (isSolution) _solutionButton = &button;
    }
    co_await AnimationIn();
}

Routine PixelatedImagesView::AnimationIn() {
    PlaySound(_sfxShow);
    for (const Ref<PixelatedButton>& button : _buttons) {
        tween::PopIn(*this, button->GetObject(), 1, kPopSeconds);
    }
    // Only the big picture is awaited. The buttons' tweens started above take the same
    // kPopSeconds, so they finish along with it.
    co_await _mainImage->AnimationIn(kPopSeconds);
}

void PixelatedImagesView::ActiveGame(float duration) {
    _mainImage->StartImproveQuality(duration);
    EnableButtons(true);
}

Routine PixelatedImagesView::RevealImage() {
    PlaySound(_sfxReveal);
    // Takes over from the slow sharpening that ActiveGame started, from however coarse the picture
    // still is.
    _mainImage->StartImproveQuality(_revealingImageTime);
    co_await Seconds(_revealingImageTime);
}

Routine PixelatedImagesView::AnimationOut() {
    PlaySound(_sfxHide);
    for (const Ref<PixelatedButton>& button : _buttons) {
        tween::Scale(*this, button->GetObject(), 0, kPopSeconds).Ease(Ease::InBack);
    }
    co_await _mainImage->AnimationOut(kPopSeconds);
}

void PixelatedImagesView::EnableButtons(bool value) {
    for (const Ref<PixelatedButton>& button : _buttons) button->Enable(value);
}

Vec2 PixelatedImagesView::GetSolutionPosition() const {
    // The z of the button's position is dropped, as the pointing hand takes a flat position.
    return _solutionButton ? Vec2(_solutionButton->GetObject().Position()) : Vec2(0, 0);
}

void PixelatedImagesView::OnClickButton(bool isSolution) {
    if (_control) _control->OnClickButton(isSolution);
}

}  // namespace mimsy
