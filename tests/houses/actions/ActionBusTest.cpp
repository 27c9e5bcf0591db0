#include "engine/effects/Particles.h"
#include "houses/actions/ActionsBroadcaster.h"
#include "houses/actions/ActionsListener.h"
#include "houses/actions/EventActionsHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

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
        for (int index = 0; const char* what : {"enter", "exit", "drop", "call"}) {
            hat->GetComponent<ActionsListener>()->Actions()[index++].OnActionTrigger.Subscribe(
                *hat, [=, this](Ref<Object> other) { heard.push_back(name + " " + what + (other ? " wand" : "")); });
        }
        return hat;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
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
    EXPECT_THAT(TakeHeard(), ElementsAre("far call", "far call"));
}

TEST_F(ActionBusTest, NobodyStaysLitWhenTheDraggedItemVanishes) {
    const Item hat = PlaceHat("a", 2);
    PickUp(*wand);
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
    EXPECT_THAT(TakeHeard(), ElementsAre("1", "2", "2", "0"));
}

}  // namespace
}  // namespace mimsy
