/*
 * Builds, shows and clears a round's grid of picture buttons, and passes taps on to the control.
 * DrawPuzzle makes the buttons unseen and disabled, then awaits ShowButtons, which raises them and
 * enables them at the end. A tap reaches OnClickButton, which first asks the control to take the
 * answer, then plays the feedback and reports the result. HideAndDestroyButtons has to finish
 * before the next DrawPuzzle, because new buttons are appended to the same list and only hiding
 * empties it.
 */
#include "minigames/intruder/IntruderView.h"

#include <stdexcept>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "minigames/intruder/IntruderControl.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(IntruderView);

namespace {
constexpr float kEntrySeconds = 1;
/// How far below its place a button starts, and how far above it a button flies off.
constexpr float kFlightDistance = 8;
constexpr float kSwaySeconds = 0.5f;
constexpr float kLeastStagger = 0.01f;
constexpr float kMostStagger = 0.1f;
// Not shorter than kEntrySeconds, or the last button would still be rising when the solution
// position is read and taps are let in.
constexpr float kSettleSeconds = 1;
constexpr float kLeastDrift = 0.1f;
constexpr float kMostDrift = 0.5f;
// Longer than the kEntrySeconds that a button's flight takes, so the last one to leave has
// finished before all are destroyed.
constexpr float kFlyOffSeconds = 1.5f;
// Shared by the horizontal entry tweens of all buttons, so that one KillById stops them together.
constexpr std::string_view kSwayId = "movLateral";
}  // namespace

void IntruderView::Describe(Schema<IntruderView>& schema) {
    schema.Extends<GameView>()
        .Required("_gridLayout", &IntruderView::_gridLayout)
        .Required("_itemButtonPrefab", &IntruderView::_itemButtonPrefab)
        .Field("_sfxShow", &IntruderView::_sfxShow)
        .Field("_sfxHide", &IntruderView::_sfxHide);
}

Ref<Image> IntruderView::PictureOf(const ButtonRender& button) {
    Ref<Object> object = &button.GetObject();
    for (int depth = 0; depth < 3; ++depth) {
        if (object->ChildCount() == 0) throw std::logic_error("An intruder button has no picture three children deep");
        object = object->Child(0);
    }
    const Ref<Image> picture = object->GetComponent<Image>();
    if (!picture) throw std::logic_error("An intruder button's picture has no image");
    return picture;
}

Ref<ButtonRender> IntruderView::AddButton(Ref<Sprite> picture, bool isCorrect) {
    const Ref<ButtonRender> button = Instantiate(_itemButtonPrefab, _gridLayout);
    // Scale 0 hides the button until ShowButtons tweens it to 1.
    button->GetObject().SetLocalScale(0);
    PictureOf(*button)->SetSprite(picture);
    button->AssignMethodToButton(*this, [this, button, isCorrect] { OnClickButton(*button, isCorrect); });
    _buttons.push_back(button);
    return button;
}

Routine IntruderView::DrawPuzzle(IntruderModel::IntruderPuzzle puzzle) {
    const int count = static_cast<int>(puzzle.CollectionItems.size());
    const auto& pictures = puzzle.Collection->Sprites();
    // One button is the intruder's, so the collection supplies one picture fewer than there are
    // buttons: 9 buttons need 8 pictures.
    if (count < 2 || count - 1 > static_cast<int>(pictures.size())) {
        throw std::logic_error("An intruder grid needs as many pictures as it has buttons");
    }
    // Counted from 1, like `place` below. With 9 buttons and a draw of 3, the grid holds pictures
    // 0 and 1, the intruder, then pictures 2 to 7.
    const int intruderBefore = Random::Range(1, count);
    for (int place = 1; place < count; ++place) {
        if (place == intruderBefore) {
            _intruderItem = AddButton(puzzle.IntruderCollection->Sprites().at(puzzle.IntruderIndex), true);
        }
        AddButton(pictures[place - 1], false);
    }
    // Taps stay off while the buttons move; ShowButtons turns them on again.
    SetButtonsEnabled(false);
    co_await ShowButtons();
}

Routine IntruderView::ShowButtons() {
    // The layout has to settle first, since the loop below reads each button's position as its
    // final place.
    Layout::RebuildNow(*_gridLayout);
    co_await EndOfFrame();
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_sfxShow);
    for (const Ref<ButtonRender>& button : _buttons) {
        Object& object = button->GetObject();
        // Read before the button is moved down, as both tweens aim at it: a button whose place is
        // at y 2 starts at -6 and rises back to 2.
        const Vec3 place = object.Position();
        tween::Scale(*this, object, 1, kEntrySeconds).Ease(Ease::OutBack);
        object.SetPosition(place - Vec3(0, kFlightDistance, 0));
        tween::MoveY(*this, object, place.y, kEntrySeconds).Ease(Ease::OutQuad);
        // It holds the button to its column while it rises, until the whole grid stands.
        tween::MoveX(*this, object, place.x, kSwaySeconds)
            .Ease(Ease::InOutSine)
            .Forever(LoopMode::Yoyo)
            .Id(std::string(kSwayId));
        co_await Seconds(Random::Range(kLeastStagger, kMostStagger));
    }
    // These tweens repeat for ever and would go on holding the column if they were not stopped
    // here.
    tween::KillById(kSwayId);
    co_await Seconds(kSettleSeconds);
    if (_intruderItem) _solutionPosition = Vec2(_intruderItem->GetObject().Position());
    SetButtonsEnabled(true);
}

Routine IntruderView::HideAndDestroyButtons() {
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_sfxHide);
    for (const Ref<ButtonRender>& button : _buttons) {
        Object& object = button->GetObject();
        const float drift = Random::Range(kLeastDrift, kMostDrift);
        // Relative, so each button rises 8 from its own row, while the sideways tween below aims
        // at an absolute x.
        tween::MoveY(*this, object, kFlightDistance, kEntrySeconds).Relative().Ease(Ease::InQuad);
        tween::MoveX(*this, object, object.Position().x + drift, kSwaySeconds)
            .Ease(Ease::InOutSine)
            .Forever(LoopMode::Yoyo);
        co_await Seconds(Random::Range(kLeastStagger, kMostStagger));
    }
    co_await Seconds(kFlyOffSeconds);
    for (const Ref<ButtonRender>& button : _buttons) button->GetObject().Destroy();
    // The destroyed buttons are dropped from the list and from _intruderItem, so that the next
    // round starts with neither.
    _buttons.clear();
    _intruderItem = {};
    co_await NextFrame();
}

void IntruderView::SetButtonsEnabled(bool value) {
    for (const Ref<ButtonRender>& button : _buttons) button->Enable(value);
}

void IntruderView::OnClickButton(const ButtonRender& button, bool isCorrect) {
    // A second tap that lands while an answer is being handled is no new answer.
    if (!_control || !_control->TakeAnswer()) return;
    if (isCorrect) {
        Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::ROSELLA);
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(button.GetObject().Position()), /*particlesScale=*/1,
                                                 /*playNarration=*/false, /*playCharacterSFX=*/true);
    } else {
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::ROSELLA);
        FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true,
                                                /*showOverlay=*/true);
    }
    _control->OnItemClick(isCorrect);
}

}  // namespace mimsy
