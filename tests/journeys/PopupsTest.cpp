/*
 * Double-taps each button in a table of cases and expects a single popup a second later, however
 * quickly the second tap follows.
 */
#include "WickFramework/ui/PrivacyPolicyPopUpUnit.h"
#include "app/popups/PopUpRender.h"
#include "app/scenes/SceneNames.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;

class PopupsTest : public ShellTest {
protected:
    template <class Popup>
    static std::size_t Showing() {
        return Scenes::FindAll<Popup>().size();
    }
};

TEST_F(PopupsTest, ADoubleTapOnAnyButtonThatOpensAPopupOpensOne) {
    struct Case {
        const char* what;
        const char* scene;
        /// Touched one after the other, before the double tap.
        std::vector<const char*> before;
        /// Where the double tap lands, once the screen has settled.
        std::function<Vec2()> button;
        std::function<std::size_t()> open;
    };
    // Gives back a function, because the table is filled before Boot, when there is no button to
    // find yet; the path is looked up once the scene is open.
    const auto at = [](const char* path) { return [path] { return PixelOf(*Find(path)); }; };
    const Case cases[] = {
        {"privacy", scenes::kTitle, {}, at("Privacy"), Showing<wick::PrivacyPolicyPopUpUnit>},
        {"credits on the title", scenes::kTitle, {"Gear"}, at("Settings/Credits"), Showing<PopUpRender>},
        {"credits in the arcade", scenes::kHub, {"Gear"}, at("Settings/Credits"), Showing<PopUpRender>},
    };
    Boot();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Open(each.scene);
        Wait(2);
        for (const char* path : each.before) Touch(path);
        // Worked out once before the first tap, so both taps land on the same pixel even if a
        // popup has covered the button by then.
        const Vec2 button = each.button();
        Tap(button);
        Tap(button);
        Wait(1);
        EXPECT_EQ(each.open(), 1U);
    }
}

}  // namespace
}  // namespace mimsy
