/*
 * Fills one mission row and animates it in two routines: Entering slides the row in, then starts
 * Progressing, which moves the bar and the count from the old progress to the new. A mission that
 * was complete before the game skips the second part and shows its medal from the start. The
 * overload that takes only the mission shows its present state without either routine.
 */
#include "minigames/missions_panel/MissionRender.h"

#include <cmath>

#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/Mission.h"
#include "minigames/missions_panel/MissionCompleteFX.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kBarTime = 0.5f;

// Progress 1.5 of 3 gives 0.5. A mission that needs nothing counts as full, which also avoids a
// division by zero.
float Share(float progress, int needed) { return needed > 0 ? progress / static_cast<float>(needed) : 1; }

}  // namespace

ENGINE_REGISTER(MissionRender);

void MissionRender::Describe(Schema<MissionRender>& schema) {
    using Self = MissionRender;
    schema.Extends<Component>()
        .Field("descriptionText", &Self::_descriptionText)
        .Field("coloredImages", &Self::_coloredImages)
        .Field("rectTransform", &Self::_rectTransform)
        .Field("rewardImage", &Self::_rewardImage)
        .Field("rewardAmountText", &Self::_rewardAmountText)
        .Required("progressBar", &Self::_progressBar)
        .Required("progressText", &Self::_progressText)
        .Required("completeFX", &Self::_completeFX)
        .Field("completedLeft", &Self::_completedLeft)
        .Field("showAnimationDuration", &Self::_showAnimationDuration)
        .Field("progressAnimationDuration", &Self::_progressAnimationDuration);
}

MissionRender& MissionRender::Initialize(const MissionBase& data) {
    Fill(data, data.Progress());
    if (data.IsComplete()) _completeFX->SetAsCompleted(false);
    return *this;
}

MissionRender& MissionRender::Initialize(Ref<MissionBase> data, int previousProgress) {
    Fill(*data, previousProgress);
    // Unchanged and complete means it was met before this game: 3 of 3 then and now shows the
    // medal at once. One that went from 2 to 3 gets its medal when the bar has filled.
    if (previousProgress == data->Progress() && data->IsComplete()) {
        _completeFX->SetAsCompleted(true);
        ChangeLeft();
    }
    // Comes after ChangeLeft, because Entering reads the row's width and resting place to work out
    // the slide.
    _entry = StartRoutine(Entering(data, previousProgress));
    return *this;
}

void MissionRender::Fill(const MissionBase& data, int progress) {
    _progressBar->UpdateValue(Share(static_cast<float>(progress), data.CompletionsNeeded()), kBarTime, true);
    _progressText->SetText(Format("{0}/{1}", progress, data.CompletionsNeeded()));
    ChangeReward(data.Reward().sprite);
    ChangeRewardAmount(data.Reward().amount);
    ChangeDescription(data.Description());
    // Resets the medal to hidden, so SetAsCompleted must be called after Fill, as both Initialize
    // overloads do.
    _completeFX->Initialize();
}

void MissionRender::ChangeColor(Color color) {
    for (const Ref<Image>& image : _coloredImages) image->SetTint(color);
    _progressBar->UpdateColor(color);
}

void MissionRender::ChangeReward(Ref<Sprite> sprite) {
    if (_rewardImage) _rewardImage->SetSprite(sprite);
}

void MissionRender::ChangeRewardAmount(int amount) {
    if (_rewardAmountText) _rewardAmountText->SetText(Format("<size=90%>x</size>{0}", amount));
}

void MissionRender::ChangeDescription(const std::string& description) {
    if (_descriptionText) _descriptionText->SetText(description);
}

void MissionRender::ChangeLeft() {
    if (!_rectTransform) {
        Log::Error("RectTransform no asignado.");
        return;
    }
    Element& row = Element::Of(*_rectTransform);
    const Rect parent = Element::BoxAbove(*_rectTransform);
    const Vec2 at(_rectTransform->LocalPosition());
    const Rect box = row.Box();
    // Only the left side moves. With the parent's left edge at -500 and _completedLeft at 350, the
    // row now starts at -150; its right, top and bottom sides stay where they were.
    row.Cover({{parent.min.x + _completedLeft, at.y + box.min.y}, {at.x + box.max.x, at.y + box.max.y}});
}

void MissionRender::PlayProgressAnimation(Ref<MissionBase> data, int previousProgress) {
    // Two fills at once would both write to the same bar and text.
    _progressRoutine.Stop();
    _progressRoutine = StartRoutine(Progressing(data, previousProgress));
}

Routine MissionRender::Entering(Ref<MissionBase> data, int previousProgress) {
    if (_rectTransform) {
        Element& row = Element::Of(*_rectTransform);
        // Back to where the layout put it, from off the right-hand edge.
        const Vec2 rest = row.AnchoredPosition();
        // A row 800 wide on a screen 1080 wide starts at x = 1480 and keeps its height on the
        // panel.
        row.SetAnchoredPosition({row.Width() * 0.5f + Screen::Width(), rest.y});
        // Waiting here holds the fill back until the row has arrived. Without a transform there is
        // no slide and the fill starts at once.
        co_await tween::MoveAnchored(*this, row, rest, _showAnimationDuration).Ease(Ease::OutQuad);
    }
    PlayProgressAnimation(data, previousProgress);
}

void MissionRender::ShowProgress(float progress, int needed) {
    _progressBar->UpdateValue(Share(progress, needed));
    _progressText->SetText(Format("{0}/{1}", static_cast<long>(std::nearbyint(progress)), needed));
}

Routine MissionRender::Progressing(Ref<MissionBase> data, int previousProgress) {
    // A mission met before the game has nothing to show.
    if (previousProgress == data->Progress() && data->IsComplete()) co_return;
    const int needed = data->CompletionsNeeded();
    const float from = static_cast<float>(previousProgress);
    const float to = static_cast<float>(data->Progress());
    for (float elapsed = 0; elapsed < _progressAnimationDuration; elapsed += Time::Delta()) {
        // From 2 to 5 of 5, halfway through, the progress is 3.5: the bar stands at 0.7 and the
        // text, rounded, reads 4/5.
        ShowProgress(from + (to - from) * Clamp01(elapsed / _progressAnimationDuration), needed);
        co_await NextFrame();
    }
    // The loop stops without a step at exactly the end value, so it is set here. With a duration
    // of 0 the loop is skipped and this alone shows the result.
    _progressBar->UpdateValue(Share(to, needed));
    _progressText->SetText(Format("{0}/{1}", data->Progress(), needed));
    if (data->Progress() == needed) _completeFX->PlaySetAnimation();
}

}  // namespace mimsy
