/*
 * Checks a bar that glides to the share of work done. Emptied sets it to nothing at once, while
 * Show moves it over several frames to done / needed, held to 1, and a full bar sets off its
 * burst.
 */
#include "minigames/kit/StepBar.h"

#include "app/widgets/ProgressbarRender.h"
#include "engine/effects/Particles.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

class StepBarTest : public GameTest {};

TEST_F(StepBarTest, GlidesToTheShareDoneAndCelebratesAFullBarEvenWhenOvershot) {
    const auto canvas = Spawn("{Canvas: {}, children: {Bar: {extends: ui/progress_bar}}}");
    const auto render = canvas->Child(0)->GetComponent<ProgressbarRender>();
    const auto burst = Find("Burst")->GetComponent<engine::Particles>();
    // The bar starts part full, so that the 0 read below can only come from Emptied.
    render->UpdateValue(0.7f);
    StepBar bar = StepBar::Emptied(render);
    EXPECT_EQ(render->Value(), 0);

    for (const auto [done, needed, shown] : {std::tuple{1, 4, 0.25f}, {3, 4, 0.75f}, {1200, 1000, 1.0f}}) {
        bar.Show(done, needed);
        Step(5);
        EXPECT_LT(render->Value(), shown) << done << " of " << needed << " glides there";
        Wait(0.5f);
        EXPECT_FLOAT_EQ(render->Value(), shown) << done << " of " << needed;
    }
    EXPECT_TRUE(burst->IsPlaying());
}

}  // namespace
}  // namespace mimsy
