/*
 * Plays a fake game for about a second, puts the result panel over it and checks the way from the
 * friend's entrance through the figures to the missions. A test calls OpenPanel first, because
 * Button, Shows and Rows reach through the panel that it creates. The control's model tells which
 * phase the panel is in, while buttons, texts and rows are read from the live objects. The test of
 * the written figures needs no panel and calls the static formatters directly.
 */
#include "app/scenes/SceneNames.h"
#include "app/widgets/ButtonRender.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/framework/GameManager.h"
#include "minigames/framework/GameModel.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/Mission.h"
#include "minigames/missions_panel/GameResultControl.h"
#include "minigames/missions_panel/GameResultView.h"
#include "minigames/missions_panel/MissionRender.h"
#include "minigames/missions_panel/MissionsResultRender.h"
#include "minigames/missions_panel/StatResultRender.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A finished game that was won, GOOD, in 75 seconds.
class FinishedGame : public GameModel {
public:
    // Won however it is played, so each WinMission that is still open gains one completion:
    // PanelWin reaches 1 of 1 and is met, PanelThree only gets to 1 of 3.
    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::GOOD; }
};

/// Four missions: two met in this game, one brought on but not met, one met before. The quiet game moves none.
constexpr const char* kGame = R"(
assets:
  game:
    class: GameSO
    gameName: Panel
    mainCharacter: VEXIE
    gameToLoad: minigames/draw_path/game
    artwork: minigames/draw_path/tile
    rouletteArtwork: minigames/draw_path/roulette
    missions:
      - {class: TimeLimitMission, missionName: PanelSlow, description: Finish within ten seconds., timeLimit: 10}
      - {class: WinMission, missionName: PanelWin, description: Win once., completionsNeeded: 1}
      - {class: WinMission, missionName: PanelThree, description: Win three times., completionsNeeded: 3}
      - {class: WinMission, missionName: PanelDone, description: Win twice., completionsNeeded: 2, progress: 2, isComplete: true}
  quiet:
    class: GameSO
    gameName: Quiet
    mainCharacter: MIMSY
    gameToLoad: minigames/draw_path/game
    artwork: minigames/draw_path/tile
    rouletteArtwork: minigames/draw_path/roulette
    missions:
      - {class: TimeLimitMission, missionName: QuietQuick, description: Finish within half a second., timeLimit: 0.5}
)";

class MissionsPanelTest : public GameTest {
protected:
    void SetUp() override {
        // Over the hub, which has the scene control that the buttons call.
        Boot();
        Open(scenes::kHub);
        AddContent("test/panel", kGame);
    }

    /// The panel over a game that just ended.
    GameResultControl& OpenPanel(const std::string& game) {
        GameManager::gameData = Assets::Load<GameSO>("test/panel/" + game);
        model.InitializeGame();
        model.StartGame();
        // Just over a second is played. That makes the clock read 00:01, keeps within PanelSlow's
        // ten seconds and overshoots QuietQuick's half second, so the quiet game's one mission
        // stays unmet.
        for (int frame = 0; frame < Frames(1.05f); ++frame) {
            Step();
            model.UpdateGameTime();
        }
        model.EndGame();
        // The panel is made and given the model only after EndGame, so it starts from a finished
        // game.
        panel = Instantiate(Assets::Load<Object>("minigames/missions_panel/panel"));
        auto& control = *panel->GetComponent<GameResultControl>();
        control.Initialize(model, Camera::Main());
        return control;
    }

    // Looks the button up in the panel's view on each call and dereferences it, so OpenPanel must
    // have run and the name must be one that the view knows.
    ButtonRender& Button(const std::string& name) const { return *panel->GetComponent<GameResultView>()->Button(name); }
    bool Shows(const std::string& name) const { return Button(name).GetObject().IsActive(); }
    std::vector<Ref<MissionRender>> Rows() const {
        return panel->GetComponentInDescendants<MissionsResultRender>()->MissionInstances();
    }
    std::string Text(const std::string& path) const { return Find(path)->GetComponent<engine::Text>()->GetText(); }

    // The game entry is static and outlives the fixture. Without this the next test would begin
    // with the game of the last one.
    void TearDown() override { GameManager::gameData = nullptr; }

    FinishedGame model;
    Ref<Object> panel;
};

TEST_F(MissionsPanelTest, FiguresThenMissionsByTouchThenBack) {
    GameResultControl& control = OpenPanel("game");
    Wait(1);
    EXPECT_EQ(control.Model().Phase, 0) << "the friend is still coming in";
    // This spot is meant to hit no button: a touch alone has to move the panel from phase 0 to
    // phase 1.
    Tap({100, 100});
    Step(2);
    Wait(0.5f);
    EXPECT_EQ(control.Model().Phase, 1) << "a tap cuts the wait short";

    Await("the figures", [&] { return Shows("Confirm") && Shows("Ad"); });
    EXPECT_FALSE(Shows("Retry"));
    Wait(1.2f);
    EXPECT_EQ(Text("Data/Coins/Value"), "+150");
    EXPECT_EQ(Text("Data/Time/Value"), "00:01");

    // A tap goes to where the button is at that moment, so it has to have stopped moving first.
    AwaitStill(Button("Confirm").GetObject());
    Tap(Button("Confirm"));
    Await("the missions", [&] { return Shows("Confirm") && Shows("Retry"); });
    EXPECT_EQ(control.Model().Phase, 2);
    // Three of four: PanelSlow and PanelWin were met in this game and PanelDone before it, while
    // PanelThree is still open.
    EXPECT_EQ(Text("Missions/Count"), "3<size=70%>/4</size>");

    // The rows below are indexed in this same order, so row 0 is PanelThree, row 2 is PanelWin and
    // row 3 is PanelDone.
    std::vector<std::string> order;
    for (const auto& [mission, before] : control.Model().MissionWithPrevProgress)
        order.push_back(mission->MissionName());
    EXPECT_THAT(order, ElementsAre("PanelThree", "PanelSlow", "PanelWin", "PanelDone"))
        << "those that moved first, the unfinished before the finished";
    // An assertion that ends the test, since the lines below index the rows up to 3.
    ASSERT_EQ(Rows().size(), 4u) << "unfinished missions keep their rows";
    Wait(1);
    EXPECT_EQ(Rows()[0]->GetObject().FindChild("Count")->GetComponent<engine::Text>()->GetText(), "1/3");
    EXPECT_TRUE(Rows()[2]->GetObject().FindChild("Complete")->FindChild("Medal")->IsActive()) << "met in this game";
    EXPECT_FALSE(Rows()[2]->GetObject().FindChild("Complete")->FindChild("Shadow")->IsActive());
    EXPECT_TRUE(Rows()[3]->GetObject().FindChild("Complete")->FindChild("Shadow")->IsActive()) << "met before: greyed";
    EXPECT_FALSE(Find("AllDone"));

    AwaitStill(Button("Confirm").GetObject());
    // Two taps with no wait between them: the second must not keep the panel from leading to the
    // title scene.
    Tap(Button("Confirm"));
    Tap(Button("Confirm"));
    AwaitScene(scenes::kTitle);
}

TEST_F(MissionsPanelTest, AGameThatMovedNothingStillListsWhatIsLeft) {
    GameResultControl& control = OpenPanel("quiet");
    Await("the figures", [&] { return Shows("Confirm"); });
    AwaitStill(Button("Confirm").GetObject());
    // The handler is called directly here, as touch is covered by the test above.
    control.OnClickConfirmButton();
    Await("the missions", [&] { return Shows("Retry"); });
    EXPECT_FALSE(Find("AllDone")) << "nothing is all done while a mission is left";
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(MissionsPanelTest, ARowSlidesBackToWhereTheLayoutPutIt) {
    GameResultControl& control = OpenPanel("game");
    Await("the figures", [&] { return Shows("Confirm"); });
    control.OnClickConfirmButton();
    Await("the missions", [&] { return Shows("Retry"); });
    // Gives the rows time to finish sliding before their positions are read.
    Wait(0.5f);
    const auto rows = Rows();
    // Adding one to the index, rather than taking one from the size, keeps the unsigned size from
    // wrapping when there are no rows. The last row is not measured: with four rows, 0 to 2 are.
    for (std::size_t index = 0; index + 1 < rows.size(); ++index) {
        const float x = Element::Of(rows[index]->GetObject()).AnchoredPosition().x;
        EXPECT_NEAR(x, 0, 1) << "row " << index << " came back to its place in the column";
    }
}

TEST_F(MissionsPanelTest, FiguresAreWrittenAsAChildReadsThem) {
    struct Case {
        float value;
        std::string time;
        std::string coins;
    };
    // Time drops the fraction and coins round it. So 75.9 is 75 whole seconds, or 01:15, but 76
    // coins. The two halves tell rounding to even from rounding up: 150.5 gives 150 and 151.5
    // gives 152. Small values are padded, to two digits for minutes and seconds and to three for
    // coins.
    for (const auto& [value, time, coins] :
         {Case{0, "00:00", "+000"}, Case{50, "00:50", "+050"}, Case{75.9f, "01:15", "+076"},
          Case{150.5f, "02:30", "+150"}, Case{151.5f, "02:31", "+152"}}) {
        EXPECT_EQ(StatResultRender::TimeText(value), time);
        EXPECT_EQ(StatResultRender::CoinsText(value), coins) << "halves round to even";
    }
}

}  // namespace
}  // namespace mimsy
