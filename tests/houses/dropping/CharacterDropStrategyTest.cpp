/*
 * Checks where a character ends up when it is let go: on a seat, on the floor, or back where it
 * was picked up. A bare doll and a bare seat supply what CharacterDropStrategy asks for, and the
 * tests reach the strategy through drags rather than by calling it.
 */
#include "houses/dropping/CharacterDropStrategy.h"

#include "houses/dropping/ViewDropHandler.h"
#include "houses/storage/Surface.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

class DollView : public InteractiveView {
public:
    ItemPlacementZoneType GetPlacementType() const override { return ItemPlacementZoneType::Floor; }
    bool IsCharacter() const override { return true; }
};

// Gives itself to the strategy in both roles, as the drop handler and as the sitter whose seat is
// set and read.
class DollDropHandler : public ViewDropHandler, public ISitter {
public:
    Ref<IActivityZone> CurrentActivityItem() const override { return _seat; }
    void SetCurrentActivityItem(Ref<IActivityZone> zone) override { _seat = zone; }
    void InteractWithActivityZone() override { ++timesSeated; }

    int timesSeated = 0;

private:
    std::unique_ptr<IDropStrategy> CreateDropStrategy() override {
        return std::make_unique<CharacterDropStrategy>(*this, *this);
    }

    Ref<IActivityZone> _seat;
};

// Offers its one surface for whatever position is asked about and is never taken, so width is the
// sole ground for refusing a sitter.
class DollSeat : public Component, public IActivityZone {
public:
    const Surface* GetClosestSurfaceBelow(Vec3, bool) const override { return &_seat; }
    bool DoesViewFitOnSurface(Vec3 position, float width, const Surface& seat) const override {
        return seat.Supports(GetObject().Position().x, position.x, width);
    }
    bool IsTaken(const Surface&, float, float) const override { return false; }

private:
    Surface _seat{.yPosition = 0.5f, .width = 1};
};

// Spawn makes these two by name from its text, so they have to be registered. DollSeat is added in
// code and does not.
ENGINE_REGISTER(DollView);
ENGINE_REGISTER(DollDropHandler);

class CharacterDropStrategyTest : public HouseTest {
protected:
    void SetUp() override {
        EnterHouse();
        doll = Spawn(R"(
            position: [-3, -2]
            SortingGroup: {}
            PolygonCollider: {paths: [[[-0.5, 0], [0.5, 0], [0.5, 2], [-0.5, 2]]]}
            BoxCollider: {size: [0.6, 0.2]}
            DollView: {}
            ViewInputHandler: {}
            ViewRenderingHandler: {}
            DollDropHandler: {_placementCollider: ".:BoxCollider"})")
                   ->GetComponent<DollView>();
        doll->SetBuildingController(house);
    }
    Vec2 Where() const { return doll->GetObject().Position(); }

    Ref<DollView> doll;
};

TEST_F(CharacterDropStrategyTest, SitsWhereTheSeatIsWideEnoughAndOtherwiseFallsToTheFloor) {
    const Item table = Place("test_table", {2, -2.5f});
    table->GetObject().AddComponent<DollSeat>();

    // The surface is 0.5 above the table at -2.5, which gives the expected height of -2. It is 1
    // wide around x = 2: a doll 0.3 off the centre still sits, one 0.47 off falls to the floor.
    Carry(*doll, {2.3f, 0});
    EXPECT_EQ(doll->GetObject().Parent(), &table->GetObject());
    EXPECT_FLOAT_EQ(Where().y, -2);

    Carry(*doll, {2.47f, 0});
    EXPECT_EQ(doll->GetObject().Parent(), table->GetObject().Parent());
    EXPECT_LT(Where().y, -0.7f);
    EXPECT_EQ(doll->SortingLayer(), SortingLayer::ItemOrCharacter);
    // Still 1 after two drops, as landing on the floor is no seating.
    EXPECT_EQ(doll->GetComponent<DollDropHandler>()->timesSeated, 1);
}

TEST_F(CharacterDropStrategyTest, GoesHomeWhenThereIsNoFloorNear) {
    PickUp(*doll);
    HoldAt({0, -12});
    LetGo();
    EXPECT_EQ(Where(), Vec2(-3, -2));
}

TEST_F(CharacterDropStrategyTest, IsNotInTheWayOfFurniture) {
    SetDesignMode(true);
    const Item table = Place("test_table", {2, -2.5f});
    PickUp(*table);
    HoldAt(Where());
    EXPECT_TRUE(table->DropHandler()->CanBePlaced());
}

}  // namespace
}  // namespace mimsy
