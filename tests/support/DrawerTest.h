#pragma once

#include "houses/drawer/InventoryControl.h"
#include "support/HouseTest.h"

/// Steps for journeys through a house's drawer, all by touch.
class DrawerTest : public HouseTest {
protected:
    static const mimsy::InventoryModel& Drawer() { return Find<mimsy::InventoryControl>()->Model(); }

    /// Waits until the drawer has come or gone.
    void TapEditButton();
    /// Opens the drawer if it must, and taps the two tabs that lead to the sub-category of this id.
    void ShowTab(const std::string& subCategory);
    /// The tile of an item's or a surface's id, which is empty unless its tab is shown.
    static Ref<Object> Tile(const std::string& id) { return Find("Tiles/" + id); }
    /// Those of the tab that is shown, from the top.
    static std::vector<Ref<Object>> Tiles();
    /// Swipes the list of the tab that is shown up, a little at a time, until the tile of this id is within reach.
    void ScrollTo(const std::string& id);
    /// Finger 0 pulls the tile out to the left, and stays down.
    void Pull(const Object& tile);
    /// Brings the finger over a point of the world and lifts it.
    void DropAt(Vec2 position);
    /// Whether a finger there would touch the object.
    static bool IsWithinReach(const Object& object);
    /// Until the drawer, its buttons and its tabs are still; a hand that shows the way may go on.
    void AwaitDrawer();
    /// Taps the button once a finger there would touch it, and waits until that is done and the drawer is still.
    void TapWhenWithinReach(const Object& button, std::string_view what, const std::function<bool()>& isDone);
};
