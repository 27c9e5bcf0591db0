#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace mimsy {

class MissionBase;
class MissionCompleteFX;
class ProgressbarRender;

/// A row of the missions list: what the mission asks, its reward and a bar that fills from where it stood before
/// the game to where it stands now. The row slides in from the right first.
class MissionRender : public engine::Component {
public:
    static void Describe(engine::Schema<MissionRender>& schema);

    MissionRender& Initialize(const MissionBase& data);
    /// With the progress that the mission had before the game; one complete already shows its medal at once.
    MissionRender& Initialize(engine::Ref<MissionBase> data, int previousProgress);
    void ChangeColor(engine::Color color);
    void ChangeReward(engine::Ref<engine::Sprite> sprite);
    void ChangeRewardAmount(int amount);
    void ChangeDescription(const std::string& description);
    /// Narrows the row from the left, for one that was done before.
    void ChangeLeft();
    void PlayProgressAnimation(engine::Ref<MissionBase> data, int previousProgress);

    bool IsShowingProgress() const { return _progressRoutine.IsRunning() || _entry.IsRunning(); }

private:
    void Fill(const MissionBase& data, int progress);
    void ShowProgress(float progress, int needed);
    engine::Routine Entering(engine::Ref<MissionBase> data, int previousProgress);
    engine::Routine Progressing(engine::Ref<MissionBase> data, int previousProgress);

    engine::Ref<engine::Text> _descriptionText;
    std::vector<engine::Ref<engine::Image>> _coloredImages;
    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Text> _rewardAmountText;
    engine::Ref<ProgressbarRender> _progressBar;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<MissionCompleteFX> _completeFX;
    float _completedLeft = 350;
    float _showAnimationDuration = 0.2f;
    float _progressAnimationDuration = 0.5f;
    engine::RoutineHandle _entry;
    engine::RoutineHandle _progressRoutine;
};

}  // namespace mimsy
