/*
 * Taps one button at many intervals and while it hides, and checks that no click is lost or added.
 * The click comes after the squeeze, not on the tap itself.
 */
#include "app/widgets/ButtonRender.h"

#include "support/GameTest.h"

namespace mimsy {
namespace {

class ButtonRenderTest : public GameTest {
protected:
    ButtonRenderTest() {
        // Scaled to 2 so that an animation which ends at a fixed size of 1 is noticed.
        Spawn(R"(
Canvas: {}
children:
  Go: {scale: 2, Image: ui/button@leaf, Button: {}, ButtonRender: {onClickClip: audio/sounds/click}})");
        button = Find<ButtonRender>();
        button->AssignMethodToButton(*button, [this] { ++clicks; });
        Step();
    }

    float Scale() const { return button->GetObject().LocalScale().x; }

    Ref<ButtonRender> button;
    int clicks = 0;
};

TEST_F(ButtonRenderTest, EveryTapCountsOnceAfterItsSqueezeHoweverFastTheyCome) {
    // Pauses from 0 to 14 frames put the second tap into different stages of the first squeeze.
    for (int pause = 0; pause < 15; pause += 2) {
        clicks = 0;
        Tap(*button);
        EXPECT_EQ(clicks, 0);
        Step(pause);
        Tap(*button);
        Wait(0.5f);
        EXPECT_EQ(clicks, 2) << pause << " frames apart";
        EXPECT_FLOAT_EQ(Scale(), 2);
    }
}

TEST_F(ButtonRenderTest, TakesNoTapsWhileItShrinksAndCanBeCalledBack) {
    button->Hide(true);
    Tap(*button);
    // Called while the button still shrinks; the delay of 0.3 seconds keeps it at zero when
    // checked after 0.2.
    button->Show(true, 0.3f);
    Wait(0.2f);
    EXPECT_EQ(Scale(), 0);
    Wait(1);
    EXPECT_TRUE(button->GetObject().IsActive());
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace mimsy
