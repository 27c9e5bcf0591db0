/*
 * Seats two puppets with different rigs and drives them together through an Audience, checking by
 * clip name what each one plays. React plays a clip once and then hands over to a second that goes
 * on, while Play with loop set holds one clip.
 */
#include "minigames/kit/Audience.h"

#include "engine/skeleton/Skeleton.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

class AudienceTest : public GameTest {};

TEST_F(AudienceTest, EveryoneReactsAtOnceAndThenGoesBackToWatching) {
    const auto stands = Spawn(R"(
children:
  Left: {Skeleton: {rig: cast/custardo/rig, animation: Common/sit_idle}}
  Right: {Skeleton: {rig: cast/hopsy/rig, animation: Common/sit_idle}}
)");
    std::vector<Ref<engine::Puppet>> members;
    for (const auto& seat : stands->Children()) members.push_back(seat->GetComponent<engine::Skeleton>());
    Audience audience(members);

    audience.React("Common/sit_win", "Common/sit_idle");
    Step();
    for (const auto& member : members) EXPECT_EQ(member->CurrentName(), "Common/sit_win");
    // The wait is measured on the first member only, so the other rig's cheer must end within the
    // same tenth of a second.
    Wait(members.front()->DurationOf("Common/sit_win") + 0.1f);
    for (const auto& member : members) {
        EXPECT_EQ(member->CurrentName(), "Common/sit_idle") << "back to watching once the cheer is over";
    }
    // Waiting longer than one idle clip shows that it repeats.
    Wait(members.front()->DurationOf("Common/sit_idle") + 0.1f);
    EXPECT_EQ(members.back()->CurrentName(), "Common/sit_idle") << "and watching goes on";

    audience.Play("Common/sit_lose", /*loop=*/true);
    Wait(members.front()->DurationOf("Common/sit_lose") + 0.1f);
    for (const auto& member : members) EXPECT_EQ(member->CurrentName(), "Common/sit_lose") << "a loop goes on";
}

}  // namespace
}  // namespace mimsy
