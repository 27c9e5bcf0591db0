/*
 * Drives a whole house through BuildingControl: scrolling, centring on rooms, carrying items
 * between them, design mode, recipes, saved characters and ads. Fingers move in pixels while the
 * camera is read in world units, and drive::WorldToPixel links the two. Lodger and BareMenu are a
 * bare character and a bare menu that remember what was asked of them. Tests that add content do
 * so before EnterHouse, which loads the scene built from it.
 */
#include "app/ads/AdsManagerMimsy.h"
#include "app/catalogue/MergeMatrix.h"
#include "app/save/HousePersistencyData.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "houses/house/ICharacterMenu.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/rooms/RoomController.h"
#include "support/HouseTest.h"

using namespace engine;
using namespace mimsy;

namespace {

struct Lodger : Component, IHouseCharacter {
    static void Describe(Schema<Lodger>& schema) { schema.Field("type", &Lodger::type); }

    Characters CharacterType() const override { return type; }
    void Setup(Ref<BuildingControl> home) override { house = home; }
    // Without deleteSaveData the record stays, so the character can be loaded again on a later
    // visit.
    void Delete(bool deleteSaveData) override {
        if (deleteSaveData) house->Record().RemoveCharacter(type);
        GetObject().Destroy();
    }
    void LoadRecord() override { history += "loaded"; }
    // Writes back the data the record already has. What the test looks at is `history`, which
    // tells a saved lodger from a loaded one.
    void SaveRecord() override {
        house->Record().SaveCharacterData(type, house->Record().GetCharacterData(type), true);
        history += "saved";
    }

    Characters type = Characters::NONE;
    Ref<BuildingControl> house;
    std::string history;
};
ENGINE_REGISTER(Lodger);

struct BareMenu : Component, ICharacterMenu {
    Ref<ButtonRender> OpenButton() const override { return GetComponent<ButtonRender>(); }
    void OpenMenu() override { isOpen = true; }
    void CloseMenu() override { isOpen = false; }

    bool isOpen = false;
};
ENGINE_REGISTER(BareMenu);

class BuildingControlTest : public HouseTest {
protected:
    float CameraX() const { return house->MainCamera()->GetObject().Position().x; }
};

TEST_F(BuildingControlTest, TheRoomStaysUnderTheFingerOnEveryScreen) {
    // Screens of 4:3, 16:9 and 21:9. The game restarts for each, so that it comes up with the new
    // window size.
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
        options.windowSize = size;
        Restart();
        EnterHouse();
        const Vec2 spot{4, 0};
        Press(drive::WorldToPixel(spot));
        Glide({300, 300});
        Step();
        EXPECT_NEAR(drive::WorldToPixel(spot).x, 300, 1) << size.x;
        Release();
    }
}

TEST_F(BuildingControlTest, AFlickGlidesOnAndStopsAtTheEndOfTheHouse) {
    EnterHouse();
    LookAt(6);
    player->Down(0, {300, 300});
    Step();
    player->Move(0, {360, 300});
    Step();
    player->Up(0);
    Wait(1);
    // The finger moved right, so the view runs left. Its left edge must come to rest at -8.5 and
    // not pass it.
    EXPECT_NEAR(house->MainCamera()->View().min.x, -8.5f, 1e-3);
}

TEST_F(BuildingControlTest, AFingerThatStartsOnAButtonScrollsNothingEvenAfterOneThatEndedOnIt) {
    EnterHouse();
    LookAt(20);
    const Vec2 button = PixelOf(*Find("BackButton"));
    Press({600, 300});
    Glide(button + Vec2(100, 0));
    Step(2);
    Glide(button, 1);
    Release();
    // Read as soon as the first finger lifts, so the comparison below would catch a glide left
    // over from that finger as well as a scroll by the second, which starts on the button.
    const float rest = CameraX();
    Drag(button, {900, 300});
    EXPECT_EQ(CameraX(), rest);
}

TEST_F(BuildingControlTest, CarryingSomethingToTheEdgeScrollsIntoTheNextRoom) {
    EnterHouse();
    const Item apple = Place("test_apple", {3, -2});
    PickUp(*apple);
    player->Move(0, {1279, 600});
    // The finger now rests near the right edge, and the camera has to go on by itself until it
    // passes x = 12.
    ASSERT_TRUE(WaitUntil([&] { return CameraX() > 12; }, 3));
    LetGo();
    EXPECT_EQ(apple->CurrentRoom(), 1);
    EXPECT_EQ(house->FindItemInRoomByGUID(1, apple->UniqueSceneGUID()), apple);
    EXPECT_FALSE(house->FindItemInRoomByGUID(0, apple->UniqueSceneGUID()));
}

TEST_F(BuildingControlTest, CentresOnTheMostVisibleRoomButNeverOnTheGarden) {
    EnterHouse();
    int arrivals = 0;
    const auto centreFrom = [&](float x, const std::vector<int>& excluded) {
        LookAt(x);
        house->CenterCameraToRoom({}, [&] { ++arrivals; }, excluded);
        Wait(0.3f);
        return CameraX();
    };
    // The expected values fit rooms 16.6 apart, with room 1 at 16.6 and room 3 at 49.8. From 62
    // the camera goes to room 3 if room 4 is excluded, and otherwise stays. Two of the four calls
    // move it, and two arrivals are expected.
    EXPECT_FLOAT_EQ(centreFrom(9, {}), 16.6f);
    EXPECT_FLOAT_EQ(centreFrom(62, {4}), 49.8f);
    EXPECT_FLOAT_EQ(centreFrom(62, {}), 62);
    EXPECT_FLOAT_EQ(centreFrom(67, {4}), 67);
    EXPECT_EQ(arrivals, 2);

    // At y = 50 GetRoomByPosition finds no room, while GetRoomAtPosition still gives room 2 for
    // the same point.
    EXPECT_FALSE(house->GetRoomByPosition({33, 50}));
    EXPECT_EQ(house->GetRoomAtPosition({33, 50})->RoomID(), 2);
}

TEST_F(BuildingControlTest, DesigningAndChoosingCharactersHideEachOthersButton) {
    AddContent("test/buttons", R"(
scene: Buttons
extends: houses/base/house
with: {id: CHRISTMAS}
children:
  House: {BuildingView: {_characterPlacementController: Overlay/Paw}}
  Overlay: {Canvas: {}, children: {Paw: {extends: ui/buttons/round, BareMenu: {}}}}
)");
    EnterHouse("Buttons");
    const auto edit = Find("EditButton"), paw = Find("Overlay/Paw");
    for (const auto& button : {edit, paw}) {
        // The first tap turns a mode on and the second turns it off. The other button is hidden in
        // between, so the two modes cannot be on together.
        for (const bool isOn : {true, false}) {
            Tap(*button);
            Wait(1);
            EXPECT_EQ(house->IsDesignMode(), isOn && button == edit);
            EXPECT_EQ(paw->GetComponent<BareMenu>()->isOpen, isOn && button == paw);
            EXPECT_EQ((button == edit ? paw : edit)->IsActive(), !isOn);
        }
    }
}

TEST_F(BuildingControlTest, KnowsEveryRecipeInEitherOrder) {
    EnterHouse();
    const auto& recipes = Assets::Load<MergeMatrix>("items/recipes")->Recipes;
    // With no recipes the loop would pass without checking anything, and recipes[0] below would
    // not exist.
    ASSERT_FALSE(recipes.empty());
    for (const MergeRecipe& recipe : recipes) {
        EXPECT_TRUE(house->IsMergeable(recipe.InputA) && house->IsMergeable(recipe.InputB));
        EXPECT_EQ(house->GetMergeResult(recipe.InputB, recipe.InputA), recipe.Result) << recipe.Result->ID;
    }
    const auto table = Place("test_table", {0, -2})->ItemModelData();
    EXPECT_FALSE(house->IsMergeable(table));
    EXPECT_FALSE(house->GetMergeResult(table, recipes[0].InputA));
}

TEST_F(BuildingControlTest, TheScenesCharactersAreSavedOnceAndThenGiveWayToTheSavedOnes) {
    AddContent("test/lodger",
               "{class: CharacterModelDataSO, labels: [CharacterModelData], Type: NONE, Prefab: {Lodger: {}}}");
    AddContent("test/lodgings", R"(
{scene: Lodgings, extends: houses/base/house, with: {id: CHRISTMAS}, children: {Characters: {children: {L: {Lodger: {}}}}}}
)");
    EnterHouse("Lodgings");
    // The scene has its own lodger, yet each visit must show just one. The first visit saves the
    // scene's; the later ones load the saved one instead. Each is a new object, so its history has
    // a single entry.
    for (const char* history : {"saved", "loaded", "loaded"}) {
        const auto lodgers = Scenes::FindAll<Lodger>();
        ASSERT_EQ(lodgers.size(), 1u);
        EXPECT_EQ(lodgers[0]->history, history);
        ComeBack();
    }
}

TEST_F(BuildingControlTest, AsksForNoInterstitialAtFirst) {
    EnterHouse();
    // Game time runs sixty times as fast, so a few frames stand for a long stay. The ad is still
    // ready after 25 of them and no longer after 33.
    Time::SetScale(60);
    Step(25);
    EXPECT_TRUE(AdsManagerMimsy::InstanceAsMimsy()->HouseAdReady());
    Step(8);
    EXPECT_FALSE(AdsManagerMimsy::InstanceAsMimsy()->HouseAdReady());
}

}  // namespace
