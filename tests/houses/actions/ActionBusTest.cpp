/*
 * Plays out in a house how a wand, which broadcasts actions, reaches the hats that listen for
 * them, and how the wand's own handler answers taps and drags. Each hat writes its name and the
 * kind of call into one shared list, which TakeHeard returns and empties, so every check covers
 * only what came since the last one. The order in that list is part of what is expected. A last
 * fixture carries items through a crowd of real ones.
 */
#include "app/catalogue/ItemManager.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Instantiate.h"
#include "houses/actions/ActionsBroadcaster.h"
#include "houses/actions/ActionsListener.h"
#include "houses/actions/EventActionsHandler.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Bounds are x, y, width and height relative to the item: the wand detects 0.25 to each side, and
// a hat listens 1 to each side. The handler's zone starts at x = 0, so only the right half of the
// wand counts as pressed in the zone.
constexpr const char* kItems = R"(
assets:
  spell: {class: ActionEvent}
  test_wand:
    extends: items/base/prop
    with: {icon: star}
    Prefab:
      ActionsBroadcaster!:
        _detectionBounds: [-0.25, 0, 0.5, 0.5]
        _interactions:
          - {ActionEvent: test/bus/spell, TriggerAction: [OnDragging, OnDropping, OnPressing, SecondaryEvent]}
      EventActionsHandler:
        _inputType: [OnPressInZone, OnDrag]
        customBounds: [0, 0, 1, 1]
        _actionEvents: [[], [], []]
  test_hat:
    extends: items/base/prop
    with: {icon: star}
    Prefab:
      ActionsListener:
        useCustomBounds: true
        _listenerbounds: [-1, 0, 2, 2]
        _actions:
          - {ActionEvent: test/bus/spell, ActionTiming: OnAreaEnter}
          - {ActionEvent: test/bus/spell, ActionTiming: OnAreaExit}
          - {ActionEvent: test/bus/spell, ActionTiming: OnDrop}
          - {ActionEvent: test/bus/spell, ActionTiming: [OnActivatorPress, OnSecondaryEvent]}
)";

// Refuses every action, which keeps a listener from being lit during a drag but, as the first test
// shows, not from being entered or dropped on.
class Refuser : public Component, public ICanValidateAction {
    bool IsValid(Ref<ActionEvent>, Ref<Object>) override { return false; }
};

class ActionBusTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/bus", kItems);
        EnterHouse();
        wand = Place("test_wand", {-4, -2.5f});
    }

    Item PlaceHat(const std::string& name, float x) {
        const Item hat = Place("test_hat", {x, -2.5f});
        // The words must stand in the same order as the hat's _actions above, because they are
        // matched by index. The last entry serves both presses and secondary events, so both are
        // heard as "call".
        for (int index = 0; const char* what : {"enter", "exit", "drop", "call"}) {
            hat->GetComponent<ActionsListener>()->Actions()[index++].OnActionTrigger.Subscribe(
                *hat, [=, this](Ref<Object> other) { heard.push_back(name + " " + what + (other ? " wand" : "")); });
        }
        return hat;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    // Takes any Particles below the item for the highlight, so it suits only items that have none
    // of their own.
    static bool IsLit(const Item& item) { return bool(item->GetComponentInDescendants<Particles>()); }

    Item wand;
    std::vector<std::string> heard;
};

TEST_F(ActionBusTest, ADragTellsThoseItPassesAndTheDropGoesToTheNearest) {
    const Item first = PlaceHat("a", 1);
    const Item second = PlaceHat("b", 2);
    second->GetObject().AddComponent<Refuser>();

    PickUp(*wand);
    EXPECT_TRUE(IsLit(first));
    EXPECT_FALSE(IsLit(second));
    HoldAt({0.2f, -1.5f});
    HoldAt({-3, -1.5f});
    EXPECT_THAT(TakeHeard(), ElementsAre("a enter wand", "a exit wand"));

    // At 1.8 the wand overlaps both hats, a reaching from 0 to 2 and b from 1 to 3. The drop goes
    // only to b, which is 0.2 away against 0.8 for a, and comes after both have been left.
    HoldAt({1.8f, -1.5f});
    LetGo();
    EXPECT_THAT(TakeHeard(), ElementsAre("a enter wand", "b enter wand", "a exit wand", "b exit wand", "b drop wand"));
    EXPECT_FALSE(IsLit(first));
}

TEST_F(ActionBusTest, APressAndASecondaryEventReachEveryRoomButNoListenerThatIsOff) {
    PlaceHat("far", 34);
    PlaceHat("off", 2)->GetComponent<ActionsListener>()->SetEnabled(false);
    Tap(*wand);
    wand->GetComponent<ActionsBroadcaster>()->BroadcastSecondaryEvents();
    // One call comes from the tap and one from the secondary event. Neither passes an object
    // along, so " wand" is missing.
    EXPECT_THAT(TakeHeard(), ElementsAre("far call", "far call"));
}

TEST_F(ActionBusTest, TheListenersAreThoseInTheRoomsAndNoOthers) {
    PlaceHat("in", 1);
    const Item outside = PlaceHat("outside", 2);
    const Item gone = PlaceHat("gone", 3);
    outside->GetObject().SetParent(nullptr);
    gone->GetObject().Destroy();
    Step();
    const Item moved = PlaceHat("moved", 4);
    // Changing rooms must keep the hat among the listeners, whereas losing its parent or being
    // destroyed takes it out.
    moved->GetObject().SetParent(house->GetRoomByIndex(3)->ItemsContainer());
    Tap(*wand);
    EXPECT_THAT(TakeHeard(), ElementsAre("in call", "moved call"));
}

TEST_F(ActionBusTest, AListenerThatWasNeverSwitchedOnIsStillChosenForADropAndDoesNothing) {
    const Item holder = PlaceHat("holder", 34);
    holder->GetObject().SetActive(false);
    const auto prefab = ItemManager::Instance()->GetItemModelData("test_hat")->Prefab.Get();
    // The copy is created under an inactive holder, so it never becomes active. At x = 2 it is
    // nearer to the drop than the hat at 1 and takes the drop without a sound, which is why no
    // "farther drop wand" is heard.
    Instantiate(prefab, {&holder->GetObject(), Vec3(2, -2.5f, 0)});
    PlaceHat("farther", 1);

    PickUp(*wand);
    HoldAt({1.8f, -1.5f});
    LetGo();
    EXPECT_THAT(TakeHeard(), ElementsAre("farther enter wand", "farther exit wand"));
}

TEST_F(ActionBusTest, NobodyStaysLitWhenTheDraggedItemVanishes) {
    const Item hat = PlaceHat("a", 2);
    PickUp(*wand);
    // The drag never gets its release, so the light has to go out because the item is gone.
    wand->GetObject().Destroy();
    Step(2);
    EXPECT_FALSE(IsLit(hat));
}

TEST_F(ActionBusTest, AHandlerStepsThroughItsEventsAtTheInputsThatItChose) {
    const auto handler = wand->GetComponent<EventActionsHandler>();
    for (int index = 0; auto& event : handler->ActionEvents()) {
        event.Subscribe(*wand, [this, name = std::to_string(index++)] { heard.push_back(name); });
    }
    TapAt(wand, {-0.15f, 0.3f});
    EXPECT_THAT(TakeHeard(), IsEmpty());

    TapAt(wand, {0.15f, 0.3f});
    Carry(*wand, {0, -2.5f});
    handler->SetEventByIndex(5);
    handler->DoAction();
    // The handler moves on before it calls, so the tap in the zone gives 1 and the drag gives 2.
    // Index 5 ends up at 2, the last of three events, and the next action wraps round to 0.
    EXPECT_THAT(TakeHeard(), ElementsAre("1", "2", "2", "0"));
}

TEST_F(ActionBusTest, TheInputKindsCountAtEachGestureWhateverTheyWereWhenTheHandlerBegan) {
    const auto handler = wand->GetComponent<EventActionsHandler>();
    for (auto& event : handler->ActionEvents()) event.Subscribe(*wand, [this] { heard.push_back("acted"); });
    // The x passed in differs from the wand's present one each time, going from -4 to -3, to -4
    // and to -3, so that every carry is a real move.
    const auto tapBothHalvesAndCarry = [&](float x) {
        TapAt(wand, {-0.15f, 0.3f});
        TapAt(wand, {0.15f, 0.3f});
        Carry(*wand, {x, -2.5f});
        return TakeHeard().size();
    };

    handler->SetInputType(InputType::None);
    EXPECT_EQ(tapBothHalvesAndCarry(-3), 0u) << "switched off after it had begun";
    handler->SetInputType(InputType::OnPress);
    EXPECT_EQ(tapBothHalvesAndCarry(-4), 2u) << "a tap anywhere, and no drag";
    handler->SetInputType(InputType::OnDrop);
    EXPECT_EQ(tapBothHalvesAndCarry(-3), 1u) << "the drop alone";
}

TEST_F(ActionBusTest, AnAnswerThatMakesTheListOfInteractionsGrowDuringTheWalkIsSafe) {
    PlaceHat("a", 1);
    PlaceHat("b", 1.2f);
    auto& interactions = wand->GetComponent<ActionsBroadcaster>()->GetInteractions();
    // This answer runs while the broadcaster is walking the list that it extends. Adding 64
    // entries may move the existing ones, including the one whose event is being called, so the
    // spell is copied out beforehand. Each hat must still be heard just once.
    interactions[0].OnEnterInteractionArea.Subscribe(*wand, [this](const Ref<Object>&) {
        auto& grown = wand->GetComponent<ActionsBroadcaster>()->GetInteractions();
        const Ref<ActionEvent> spell = grown[0].ActionEvent;
        for (int added = 0; added < 64; ++added) {
            grown.emplace_back().ActionEvent = spell;
        }
    });
    PickUp(*wand);
    HoldAt({1.1f, -1.5f});
    EXPECT_THAT(TakeHeard(), ElementsAre("a enter wand", "b enter wand"));
    LetGo();
}

class CrowdedHouseTest : public HouseTest {
protected:
    // Creates the item straight from its prefab, so it has to be given its room and house by hand
    // before use.
    Item Put(const std::string& id, Vec2 position) {
        const auto room = house->GetRoomAtPosition(position);
        const auto prefab = ItemManager::Instance()->GetItemModelData(id)->Prefab.Get();
        const Item item = Instantiate(prefab, {room->ItemsContainer(), Vec3(position, 0)})->GetComponent<ItemView>();
        item->InitializeItem(room->RoomID(), house);
        return item;
    }
};

TEST_F(CrowdedHouseTest, ItemsAreCarriedThroughACrowdOfBinsAndAppliancesWithoutHarm) {
    EnterHouse();
    const char* const listeners[] = {"wheelie_bin", "microwave", "pot", "oven"};
    const char* const props[] = {"egg", "bread", "crown", "apple"};
    // Places 60 props to a row, 0.2 apart, in ten rows from y = -1 down to -1.9. From n = 600 on
    // the rows start again at the top, so props lie on one another.
    for (int n = 0; n < 1000; ++n) {
        const float x = -6 + static_cast<float>(n % 60) * 0.2f;
        Put(props[n % 4], {x, -1.0f - static_cast<float>(n / 60 % 10) * 0.1f});
        if (n < 24) Put(listeners[n % 4], {-6 + static_cast<float>(n) * 0.5f, -2});
    }
    std::vector<Item> carried;
    for (int n = 0; n < 2; ++n) carried.push_back(Put(props[n], {-3 + static_cast<float>(n) * 6, -3.4f}));
    Step();
    for (const Item& item : carried) {
        PickUp(*item);
        // Sweeps the item across the whole width of the crowd, through the height of the props.
        for (const float x : {-6.0f, 6.0f}) HoldAt({x, -1.4f});
        LetGo();
        EXPECT_FALSE(item->InputHandler()->IsDragging());
    }
}

}  // namespace
}  // namespace mimsy
