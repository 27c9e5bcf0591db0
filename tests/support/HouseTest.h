#pragma once

#include <map>
#include <set>

#include "app/save/PlacedItemData.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "support/GameTest.h"

/// Steps for journeys in a house. Positions are in the world: the first room is centred on x 0, and its floor runs from
/// y -3.6 to -0.9. Besides the game's catalogue there are plain items of known measures, listed in HouseTest.cpp; add
/// your own with AddContent before EnterHouse.
class HouseTest : public GameTest {
protected:
    using Item = Ref<mimsy::ItemView>;

    static constexpr const char* kEmptyHouse = "03.5 Emtpy House 1";
    static constexpr float kTableTop = 1.1f;

    HouseTest();

    /// Starts the game and waits until the house is furnished.
    void EnterHouse(const std::string& scene = kEmptyHouse);
    /// Quits, and comes back to the same house.
    void ComeBack();
    /// Switches the mode only, without the drawer.
    void SetDesignMode(bool design);
    void LookAt(float x);
    /// Starts the game in a house, looking at one of its rooms: the first is 0.
    void EnterRoom(const std::string& scene, int room);
    /// Another room of the same house; InRoom and ComeBackToRoom go by it from now.
    void LookAtRoom(int room);
    /// Comes back to the same house, and to the room looked at last.
    void ComeBackToRoom();
    /// A spot of the room looked at last, measured from its middle.
    Vec2 InRoom(Vec2 spot) const { return spot + Vec2(_roomX, 0); }

    /// A saved item of the catalogue, as if it had been put there earlier.
    Item Place(const std::string& id, Vec2 position);
    /// The same, on the surface nearest to `offset` from the container's pivot.
    Item PlaceIn(const Item& container, const std::string& id, Vec2 offset);
    static std::vector<Item> ItemsOf(const std::string& id);
    /// Empty unless there is exactly one.
    static Item TheItem(const std::string& id);
    /// Empty for a loose item.
    static Item ContainerOf(const Item& item);
    /// The ids of every entry that the drawer lists, in all its tabs.
    static std::set<std::string> DrawerIds();

    /// Taps the item where a finger gets it, and gives its sounds a frame to begin.
    void TapItem(const Item& item);
    /// Taps a point measured from the item's pivot, and gives a door the time to move.
    void TapAt(const Item& item, Vec2 offset);
    /// A point at which a finger gets this view and nothing that lies on or over it.
    static Vec2 GripOf(const mimsy::InteractiveView& view);
    /// Presses the view and moves until it is in the air.
    void PickUp(const mimsy::InteractiveView& view, int finger = 0);
    /// Brings the pivot of the view that the finger holds to a point.
    void HoldAt(Vec2 position, int finger = 0);
    /// Lifts the finger, and waits until the view has landed.
    void LetGo(int finger = 0);
    void Carry(const mimsy::InteractiveView& view, Vec2 position);
    /// Until nothing is held, in the air or outlined: after fingers that came and went at random.
    void AwaitSettled();

    /// Of the whole house.
    std::vector<std::shared_ptr<mimsy::PlacedItemData>> Records() const;
    /// Every saved item has one record, in its room, naming its container; there is no other; and nothing is in the
    /// air.
    void ExpectHouseInOrder() const;

    Ref<mimsy::BuildingControl> house;

private:
    struct Hand {
        Ref<const mimsy::InteractiveView> view;
        Vec2 pixel;
        /// From the finger to the view's pivot, in the world.
        Vec2 reach;
    };

    std::string _scene;
    float _roomX = 0;
    std::map<int, Hand> _hands;
};
