#pragma once

#include <string>
#include <vector>

#include "characters/expressions/CharacterExpressionHandler.h"
#include "characters/expressions/ExpressionMenuRenderV2.h"
#include "support/CharacterTest.h"

/// Steps for journeys with a friend's expression menu, as a child's finger takes them.
class MenuTest : public CharacterTest {
protected:
    using Menu = Ref<mimsy::ExpressionMenuRenderV2>;

    static Ref<mimsy::CharacterExpressionHandler> HandlerOf(const Character& character);
    static Menu MenuOf(const Character& character);
    static std::string FaceOf(const Character& character) { return BodyOf(character).CurrentName(1); }
    static std::string MoveOf(const Character& character) { return BodyOf(character).CurrentName(0); }
    static bool IsStillOpen(const Menu& menu);

    /// Taps the friend where a finger gets it, and waits until the menu has opened on its first tab.
    Menu OpenMenuOf(const Character& character);
    /// The names of the entries that the chosen tab shows, in order.
    static std::vector<std::string> Offered(const Character& character);
    void TapTab(const Menu& menu, int index);
    /// Brings the entry into the row with the arrows, as a child would, and taps it.
    void Choose(const Character& character, const std::string& name);
    /// Opens the menu, goes to the last tab (that of what it holds), and chooses the entry there.
    void ChooseWithHeld(const Character& character, const std::string& name);
    /// Taps outside, and waits until the menu is gone.
    void CloseMenu();

    /// A spot of the floor far from everyone.
    static Vec2 Outside();
};
