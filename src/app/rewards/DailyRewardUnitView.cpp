/*
 * Fills one day's tile with a name, an icon and a label, and switches two scene objects to show
 * how far that day has come. The setters write straight through the references that Describe binds
 * by name, without a null check, so those must be bound before the first call.
 */
#include "app/rewards/DailyRewardUnitView.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DailyRewardUnitView);

void DailyRewardUnitView::Describe(Schema<DailyRewardUnitView>& schema) {
    schema.Required("rewardIcon", &DailyRewardUnitView::_rewardIcon)
        .Required("rewardNameText", &DailyRewardUnitView::_rewardNameText)
        .Required("dayText", &DailyRewardUnitView::_dayText)
        .Required("whenDue", &DailyRewardUnitView::_whenDue)
        .Required("whenClaimed", &DailyRewardUnitView::_whenClaimed);
}

void DailyRewardUnitView::Initialize(const std::string& rewardName, Ref<Sprite> rewardIconSprite,
                                     const std::string& day) {
    SetRewardName(rewardName);
    SetRewardIcon(rewardIconSprite);
    SetDayText(day);
}

void DailyRewardUnitView::SetRewardName(const std::string& rewardName) { _rewardNameText->SetText(rewardName); }

void DailyRewardUnitView::SetRewardIcon(Ref<Sprite> sprite) { _rewardIcon->SetSprite(sprite); }

void DailyRewardUnitView::SetDayText(const std::string& day) { _dayText->SetText(day); }

// Sets both objects on each call, so a tile can pass from any state to any other; Waiting turns
// both off.
void DailyRewardUnitView::SetState(State state) {
    _whenDue->SetActive(state == State::Due);
    _whenClaimed->SetActive(state == State::Claimed);
}

}  // namespace mimsy
