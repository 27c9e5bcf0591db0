/*
 * Declares a tile that Initialize fills in one go, or the setters piece by piece, while SetState
 * is called apart from them. The tile stores no State: it shows only in which scene object is
 * active.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace mimsy {

/// One day's tile on the calendar of gifts.
class DailyRewardUnitView : public engine::Component {
public:
    enum class State { Waiting, Due, Claimed };

    static void Describe(engine::Schema<DailyRewardUnitView>& schema);

    void Initialize(const std::string& rewardName, engine::Ref<engine::Sprite> rewardIconSprite,
                    const std::string& day);
    void SetRewardName(const std::string& rewardName);
    void SetRewardIcon(engine::Ref<engine::Sprite> sprite);
    void SetDayText(const std::string& day);
    void SetState(State state);

private:
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _rewardNameText;
    engine::Ref<engine::Text> _dayText;
    // On for Due alone; a claimed tile turns it off again.
    engine::Ref<engine::Object> _whenDue;
    engine::Ref<engine::Object> _whenClaimed;
};

}  // namespace mimsy
