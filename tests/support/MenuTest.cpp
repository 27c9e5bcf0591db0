/*
 * Plays a character's expression menu by taps and lets the screen catch up between steps. The menu
 * is looked up through the character's handler when a step needs it. The steps build on one
 * another: the menu must be open before a tab is tapped, and the chosen tab decides which entries
 * can be chosen.
 */
#include "support/MenuTest.h"

#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/ExpressionTabRender.h"
#include "drive/Masher.h"
#include "engine/ui/SnapList.h"

using namespace engine;
using namespace mimsy;

Ref<CharacterExpressionHandler> MenuTest::HandlerOf(const Character& character) {
    return character->GetComponent<CharacterExpressionHandler>();
}

MenuTest::Menu MenuTest::MenuOf(const Character& character) { return HandlerOf(character)->View(); }

// A null menu counts as not open, so this can be polled before the menu exists.
bool MenuTest::IsStillOpen(const Menu& menu) { return menu && !menu->IsAnimating() && IsStill(menu->GetObject()); }

MenuTest::Menu MenuTest::OpenMenuOf(const Character& character) {
    Tap(drive::WorldToPixel(GripOf(*character)));
    Await("the menu to open", [&] {
        const Menu menu = MenuOf(character);
        return IsStillOpen(menu) && menu->SelectedCategory() == 0;
    });
    return MenuOf(character);
}

std::vector<std::string> MenuTest::Offered(const Character& character) {
    std::vector<std::string> names;
    for (const auto& entry : HandlerOf(character)->GetValidEntries()) names.push_back(entry->Name());
    return names;
}

void MenuTest::TapTab(const Menu& menu, int index) {
    Tap(*menu->Tabs()[static_cast<std::size_t>(index)]);
    Await("the tab to be chosen", [&] { return menu->SelectedCategory() == index && IsStillOpen(menu); });
}

void MenuTest::Choose(const Character& character, const std::string& name) {
    const auto names = Offered(character);
    const auto found = std::ranges::find(names, name);
    // On failure ASSERT_NE leaves only this method; the caller runs on.
    ASSERT_NE(found, names.end()) << name << " is not offered";
    const Menu menu = MenuOf(character);
    // The name's place in Offered serves as an index into Entries, so both must list the same
    // entries in the same order.
    const Ref<Object> button = &menu->Entries()[static_cast<std::size_t>(found - names.begin())]->GetObject();
    const engine::Rect row = drive::Locate(menu->ScrollSnap()->GetObject());
    // The row is measured once, but the button's pixel is read before each press because the
    // button moves. An entry already in the row needs no press.
    for (int press = 0; press < 4 && !row.Contains(PixelOf(*button)); ++press) {
        Tap(*menu->R_Button());
        // The button bounces back, and the row glides and snaps.
        Wait(0.8f);
    }
    ASSERT_TRUE(row.Contains(PixelOf(*button))) << name << " never came into the row";
    Tap(*button);
    // The button bounces back before it plays.
    Wait(0.3f);
}

void MenuTest::ChooseWithHeld(const Character& character, const std::string& name) {
    const Menu menu = MenuOf(character) ? MenuOf(character) : OpenMenuOf(character);
    ASSERT_TRUE(menu);
    // Tabs count from 0: of five, the last is 4.
    TapTab(menu, static_cast<int>(menu->Tabs().size()) - 1);
    Choose(character, name);
}

void MenuTest::CloseMenu() {
    if (!Find("ExpressionMenu")) return;
    Tap(Outside());
    AwaitNoObject("ExpressionMenu");
}

Vec2 MenuTest::Outside() { return drive::WorldToPixel({-6, -3.4f}); }
