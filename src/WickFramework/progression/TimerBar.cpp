/*
 * Runs a countdown by comparing the device clock with a start time, rather than by adding up
 * frames. StartTimer arms it, OnUpdate refreshes the label and the fill, and OnTimeUp ends it by
 * raising the events and swapping the bar for the reward button. Skipping either moves the start
 * time back or ends the count outright. Collecting the reward brings the bar back, but a new count
 * needs another StartTimer.
 */
#include "WickFramework/progression/TimerBar.h"

#include "WickFramework/ui/AppDefaultButton.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/text/Font.h"
#include "engine/text/WorldText.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(TimerBar);

namespace {

DateTime Now() { return Use<Device>().LocalNow(); }

}  // namespace

void TimerBar::Describe(Schema<TimerBar>& schema) {
    schema.Extends<Component>()
        .Field("_dontShowSkip", &TimerBar::_dontShowSkip)
        .Field("_skipFullTimeWithAD", &TimerBar::_skipFullTimeWithAD)
        .Required("_getRewardButton", &TimerBar::_getRewardButton)
        .Required("_skipTimeButton", &TimerBar::_skipTimeButton)
        .Required("_progressBar", &TimerBar::_progressBar)
        .Field("_UIFontSettings", &TimerBar::_UIFontSettings)
        .Field("_defaultFontSettings", &TimerBar::_defaultFontSettings)
        .Required("_label", &TimerBar::_label)
        .Required("_progressFill", &TimerBar::_progressFill)
        .Field("OnTimerEnds", &TimerBar::OnTimerEnds)
        .Field("OnSkipTimePressEvent", &TimerBar::OnSkipTimePressEvent);
    schema.Operation("OnSuccessfulSkipTime", &TimerBar::OnSuccessfulSkipTime)
        .Operation("EnableButtonsByGameButtons", &TimerBar::EnableButtonsByGameButtons)
        .Operation("ShowSkipButton", &TimerBar::ShowSkipButton);
}

std::string TimerBar::SecondsToString(double seconds) {
    // Fractions are cut off and the hours left out when 0: 3725.9 becomes "1h 2m 05s".
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t hours = whole / 3600;
    return Format("{}{}m {:02}s", hours > 0 ? Format("{}h ", hours) : "", whole % 3600 / 60, whole % 60);
}

void TimerBar::OnStart() {
    // Wrapped in a lambda because a pointer to the method would not carry its default argument.
    _getRewardButton->OnPressUp.Subscribe(*this, [this] { OnGetRewardPress(); });
    _skipTimeButton->OnPressUp.Subscribe(*this, &TimerBar::OnSkipTimePress);
    SetDefaultFont();
    if (_dontShowSkip) ShowSkipButton(false);
}

void TimerBar::OnUpdate() {
    if (!_counting || _timesUp) return;
    // The same reading stands in for a missing start, which then gives exactly 0 seconds gone by.
    const DateTime now = Now();
    // The game may have been shut until long after the end.
    CurrentTime = std::min<double>(now.SecondsSince(StartTime.value_or(now)), TotalTime);
    _label->SetText(SecondsToString(TotalTime - CurrentTime));
    // A total of 0 would divide by zero. The clamp covers a start that lies in the future, as
    // after the clock is set back, where the time gone by is negative.
    if (TotalTime > 0) SetFill(Clamp01(static_cast<float>(CurrentTime / TotalTime)));
    CheckIfTimeIsUp();
}

DateTime TimerBar::StartTimer(int time, Moment startTime, const Entity& owner, std::function<void()> callback) {
    if (_counting) return Now();
    // Drops the callback of the previous run, which would otherwise be called again at the end of
    // this one.
    _callback.Clear();
    _callback.Subscribe(owner, std::move(callback));
    TotalTime = time;
    // Clears _timesUp, without which OnUpdate would skip the new run after a finished one.
    ResetTimer();
    // A past start resumes a count: with 60 s in total and a start 45 s ago, the next update shows
    // "0m 15s" and a fill of 0.75.
    StartTime = startTime.value_or(Now());
    _counting = true;
    return *StartTime;
}

void TimerBar::ResetTimer() {
    // StartTime and _counting stay as they are, so on a running timer the next update works out
    // the elapsed time afresh from the old start. StopTimer is what ends the count.
    _timesUp = false;
    SetFill(0);
    CurrentTime = 0;
}

void TimerBar::StopTimer() {
    _counting = false;
    ResetTimer();
}

void TimerBar::CheckIfTimeIsUp() {
    if (CurrentTime < TotalTime) return;
    CurrentTime = TotalTime;
    OnTimeUp();
}

void TimerBar::OnTimeUp() {
    // This event and the callback run while _counting is still set on a running timer, so a
    // StartTimer from either changes nothing. OnTimerEnds comes last, with flags and buttons
    // settled, and a restart from there takes hold.
    OnTimesUp.Raise();
    _callback.Raise();
    _counting = false;
    _timesUp = true;
    ShowReward(true);
    OnTimerEnds.Raise();
}

void TimerBar::OnGetRewardPress(bool isReplacement) {
    if (BlockTimerInteraction) return;
    OnCollectReward.Raise(isReplacement);
    After(*this, NextFrame(), [this] { ResetButtons(); });
}

void TimerBar::OnSkipTimePress() {
    if (!BlockTimerInteraction) OnSkipTimePressEvent.Raise();
}

void TimerBar::CompleteTimer() {
    // Cleared first, so that handlers of the ending already find no start time to save.
    StartTime.reset();
    OnTimeUp();
    OnTimerSkiped.Raise(std::nullopt);
}

void TimerBar::SkipHalfTime() {
    // With 100 s in total and 30 gone, the start moves to 50 s ago and 50 s remain. From 50 gone
    // onwards the timer completes. Dividing by 2.0 keeps the half second of an odd total.
    if (CurrentTime * 2 >= TotalTime) return CompleteTimer();
    StartTime = Now().PlusSeconds(-TotalTime / 2.0);
    OnTimerSkiped.Raise(StartTime);
}

void TimerBar::EnableButtonsByGameButtons(bool disabled) {
    _getRewardButton->SetStateByPopup(disabled);
    _skipTimeButton->SetStateByPopup(disabled);
}

void TimerBar::ShowSkipButton(bool enable) { _skipTimeButton->GetObject().SetActive(enable); }

void TimerBar::ChangeLabelFont(bool requireUILabel) {
    _label->SetFont(requireUILabel ? _UIFontSettings : _defaultFontSettings);
}

void TimerBar::ShowReward(bool isReady) {
    _progressBar->SetActive(!isReady);
    ShowSkipButton(!isReady);
    _getRewardButton->GetObject().SetActive(isReady);
}

void TimerBar::SetFill(float fraction) { _progressFill->SetLocalScale(Vec3(fraction, 1, 1)); }

}  // namespace wick
