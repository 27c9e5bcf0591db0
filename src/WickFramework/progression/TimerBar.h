#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class Font;
class WorldText;
}  // namespace engine

namespace wick {

class AppDefaultButton;

/// A bar in the world that fills until a reward is ready, with a button to skip the wait and one to collect. It goes by
/// the device's local clock: save the start time, hand it back to StartTimer, and it has counted while the game was
/// shut.
class TimerBar : public engine::Component {
public:
    using Moment = std::optional<engine::DateTime>;

    static void Describe(engine::Schema<TimerBar>& schema);
    /// As "1h 2m 05s", or "0m 05s".
    static std::string SecondsToString(double seconds);

    /// Counts `time` seconds, from now unless told otherwise, and returns the start. While it is counting this changes
    /// nothing and returns the present time.
    engine::DateTime StartTimer(int time, Moment startTime = {}) { return StartTimer(time, startTime, *this, {}); }
    engine::DateTime StartTimer(int time, Moment startTime, const Entity& owner, std::function<void()> callback);
    void ResetTimer();
    void StopTimer();
    void CheckIfTimeIsUp();
    void SetWaitingForReward() { OnTimeUp(); }
    /// Makes it end within a second.
    void DebugFinish() { TotalTime = static_cast<int>(CurrentTime) + 1; }

    bool IsFinished() const { return _timesUp; }
    int GetTotalTime() const { return TotalTime; }
    Moment GetDateTime() const { return StartTime; }

    void OnGetRewardPress(bool isReplacement = false);
    void OnSkipTimePress();
    /// For whatever grants the skip that OnSkipTimePressEvent asked for.
    void OnSuccessfulSkipTime() { _skipFullTimeWithAD ? CompleteTimer() : SkipHalfTime(); }
    void CompleteTimer();
    /// Jumps to the halfway mark, or from beyond it to the end.
    void SkipHalfTime();

    void EnableButtonsByGameButtons(bool disabled);
    void ShowSkipButton(bool enable);
    void ChangeLabelFont(bool requireUILabel);
    void SetDefaultFont() { ChangeLabelFont(false); }

    /// Makes it ignore both buttons.
    bool BlockTimerInteraction = false;

    engine::Event<> OnTimesUp;
    /// With the new start time to save, or none when it has ended.
    engine::Event<Moment> OnTimerSkiped;
    engine::Event<bool> OnCollectReward;
    engine::BoundEvent<> OnTimerEnds;
    engine::BoundEvent<> OnSkipTimePressEvent;

protected:
    void OnStart() override;
    virtual void OnTimeUp();

private:
    void OnUpdate() override;

    void ResetButtons() { ShowReward(false); }
    void ShowReward(bool isReady);
    void SetFill(float fraction);

    bool _dontShowSkip = false;
    bool _skipFullTimeWithAD = true;
    engine::Ref<AppDefaultButton> _getRewardButton;
    engine::Ref<AppDefaultButton> _skipTimeButton;
    engine::Ref<engine::Object> _progressBar;
    engine::Ref<engine::Font> _UIFontSettings;
    engine::Ref<engine::Font> _defaultFontSettings;
    engine::Ref<engine::WorldText> _label;
    /// Scaled along x from 0 to 1.
    engine::Ref<engine::Object> _progressFill;

    bool _counting = false;
    int TotalTime = 0;
    /// Seconds gone by.
    double CurrentTime = 0;
    Moment StartTime;
    bool _timesUp = false;
    engine::Event<> _callback;
};

}  // namespace wick
