/*
 * Runs small probe games in the real minigame scene to check the framework around them: the order
 * of its hooks, time and sound, the instruction, the result, the countdown, the camera and the
 * missions. The probe's model, view and control write into one list of calls, so a single
 * expectation can compare their order. Play writes a game entry, puts it into
 * GameManager::gameData and opens the scene. Tests then act on the running control and wait for
 * the effects, as many of them take time.
 */
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "app/tips/HandView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/framework/Camera_View.h"
#include "minigames/framework/FullScreenCountDown.h"
#include "minigames/framework/GameControl.h"
#include "minigames/framework/GameManager.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/MessagePopUpFX.h"
#include "minigames/framework/Mission.h"
#include "minigames/hub/ArcadeGamesBackgroundManager.h"
#include "minigames/results/GameResultController.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A game that only notes what it is told.
struct ProbeModel : GameModel {
    // One field steers both the outcome and the grade: a test that sets BAD before the end gets a
    // defeat.
    bool CheckWinCondition() const override { return grade != GameResult::BAD; }
    void OnGameInitialize() override { calls.push_back("model set up"); }
    void OnGameStart() override { calls.push_back("model started"); }
    void OnGameEnd() override { calls.push_back("model ended"); }
    GameResult EvaluateGameResult() const override { return grade; }

    GameResult grade = GameResult::GOOD;
    std::vector<std::string> calls;
};

/// Adds only what it shows before and after play.
struct ProbeView : GameView {
    Routine OnStartAnimation() override {
        calls->push_back("comes in");
        co_await Seconds(0.2f);
    }
    Routine OnEndAnimation() override {
        calls->push_back("goes out");
        co_return;
    }
    // Points into the control's model. ProbeControl sets it in OnGameInitialized, and both
    // animations dereference it, so neither may run earlier.
    std::vector<std::string>* calls = nullptr;
};

/// Takes a timer that ticks every quarter of a second, and counts its frames of play.
struct ProbeControl : GameControl<ProbeModel, ProbeView> {
    static void Describe(Schema<ProbeControl>& schema) {
        // Go is registered by name because the countdown in the probe/game content calls it as
        // ProbeControl.Go.
        schema.Extends<GameControl>().Operation("Go", &ProbeControl::Go);
    }
    void OnGameInitialized() override {
        _model.calls.push_back("set up");
        View().calls = &_model.calls;
        // The timer is started during set-up already, yet it is expected to tick only once play
        // begins.
        AddTimer(0.25f, [this] { ++ticks; }, /*loop=*/true).Start();
    }
    void OnGameStart() override {
        _model.calls.push_back("started");
        ticksAtStart = ticks;
    }
    void OnGameUpdate() override { ++frames; }
    void OnGameEnd() override { _model.calls.push_back("ended"); }
    void Go() { _model.calls.push_back("go"); }
    void ShowHand() { Hand().PointAt({1, 1}); }

    int ticks = 0;
    // Stays at -1 until OnGameStart runs, so the 0 expected by the timer test also proves that the
    // hook was called.
    int ticksAtStart = -1;
    int frames = 0;
};

/// A game that overrides no hook at all.
struct BareModel : GameModel {
    bool CheckWinCondition() const override { return true; }
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};
struct BareView : GameView {};
struct BareControl : GameControl<BareModel, BareView> {};

// A ProbeModel is not an OtherModel, so a mission for OtherModel must notice the mismatch at run
// time when it is handed the plain probe.
struct OtherModel : ProbeModel {};
struct OtherMission : Mission<OtherModel> {
    bool CheckProgression(const OtherModel&) override { return UpdateProgress(); }
};

// The content texts refer to these types by name, which works only for registered ones.
ENGINE_REGISTER(ProbeView);
ENGINE_REGISTER(ProbeControl);
ENGINE_REGISTER(BareView);
ENGINE_REGISTER(BareControl);

class GameFrameworkTest : public ArcadeTest {
protected:
    GameFrameworkTest() {
        // Play loads the game under this name. The countdown's end is tied to Go, which is how
        // "go" gets into the list of calls.
        AddContent("probe/game", R"(
extends: minigames/framework/game
with: {control: ProbeControl, view: ProbeView, instruction: audio/narration/keep_going}
children:
  Countdown:
    extends: minigames/framework/countdown
    FullScreenCountDown: {_onEndCountDown: [ProbeControl.Go]}
)");
    }

    void Play(Characters character = Characters::VEXIE) {
        // Each call writes an entry of its own. The first one in a test is probe/entry1, which
        // PlayInstead and the main character test extend, so both need a Play before them.
        const std::string path = "probe/entry" + std::to_string(++_entries);
        // The doubled braces come out of Format as single ones, and only the character is filled
        // in. Tests reach the missions by index, 0 for Win and 2 for Quick, so the null entry
        // between them takes up a place too.
        AddContent(path, Format(R"(
class: GameSO
gameName: Probe
mainCharacter: {}
gameToLoad: probe/game
artwork: ui/button
rouletteArtwork: ui/button
missions:
  - {{class: WinMission, missionName: Win, completionsNeeded: 2}}
  - ~
  - {{class: TimeLimitMission, missionName: Quick, timeLimit: 0.01}}
)",
                                character));
        // Only the first Play of a test boots the app; later ones go on in the running one.
        if (!SceneControl::Instance()) Boot();
        // Has to be set before the scene opens, because opening passes only the scene's name and
        // not the game.
        GameManager::gameData = Assets::Load<GameSO>(path);
        player->Open(scenes::kMinigame);
        WaitForPlay();
    }

    /// After Play: the same entry with another game.
    void PlayInstead(const std::string& game) {
        AddContent(game + "_entry", "{extends: probe/entry1, gameToLoad: " + game + "}");
        GameManager::gameData = Assets::Load<GameSO>(game + "_entry");
        player->Open(scenes::kMinigame);
        WaitForPlay();
    }

    static ProbeControl& Game() { return *Find<ProbeControl>(); }

    static bool IsInstructing() {
        // Recognises the instruction by the clip that probe/game names, and counts it only while
        // it is playing.
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name().starts_with("keep_going");
        });
    }

private:
    int _entries = 0;
};

TEST_F(GameFrameworkTest, CallsAGameInOrderAndEndsItOnce) {
    Play();
    PressPlay();
    Game().EndMinigame();
    // The second call must do nothing: the list below holds each ending once, and a single result
    // screen appears.
    Game().EndMinigame();
    EXPECT_FALSE(Game().IsUpdateActive());
    EXPECT_EQ(Game().Model().RewardedCoins(), 150);
    // In each phase the model is told before the control. The view's entrance comes between "model
    // started" and "started", and the countdown's "go" only after that.
    EXPECT_THAT(Game().Model().calls, ElementsAre("model set up", "set up", "model started", "comes in", "started",
                                                  "go", "model ended", "ended", "goes out"));

    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Scenes::FindAll<GameResultController>().size(), 1);
}

TEST_F(GameFrameworkTest, AGameThatAddsNothingStillRunsToItsResult) {
    Play();
    LeaveGame();
    // Extends the framework's game and not probe/game, so even the countdown's call to Go is
    // absent.
    AddContent("probe/bare",
               "{extends: minigames/framework/game, with: {control: BareControl, view: BareView, instruction: "
               "audio/narration/keep_going}}");
    PlayInstead("probe/bare");
    Find<BareControl>()->EndMinigame();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(GameFrameworkTest, TimeTimersAndTheHandLastFromTheStartOfPlayToTheEnd) {
    Play();
    LeaveGame();
    // Puts a looping source into the game's tree that starts by itself, next to the loop that the
    // test starts through the view. Both must fall silent at the end.
    AddContent("probe/loud", R"(
extends: probe/game
children:
  Engine: {AudioSource: {clip: audio/sounds/pop, loops: true, playsOnEnable: true}}
)");
    PlayInstead("probe/loud");
    ProbeControl& game = Game();
    EXPECT_EQ(game.ticksAtStart, 0) << "no tick before play";
    const float timeAtStart = game.Model().TimeElapsed();
    // 1.1 seconds hold the ticks at 0.25, 0.5, 0.75 and 1 and end well before the one at 1.25, so
    // a frame more or less does not change the count.
    Wait(1.1f);
    EXPECT_EQ(game.ticks, 4);
    EXPECT_NEAR(game.Model().TimeElapsed() - timeAtStart, 1.1f, 0.02f);

    game.ShowHand();
    const Ref<AudioSource> loop = game.View().PlayLoopingSound(Clip("sounds/pop"));
    const Ref<AudioSource> engine = Find("Engine")->GetComponent<AudioSource>();
    ASSERT_TRUE(loop && loop->IsPlaying() && engine->IsPlaying());
    Step();
    ASSERT_TRUE(Find<HandView>());

    game.EndMinigame();
    // Taken right after the end. The 0.6 seconds that follow would have room for two more ticks,
    // so a timer left running would show.
    const int ticks = game.ticks;
    const int frames = game.frames;
    const float time = game.Model().TimeElapsed();
    Wait(0.6f);
    EXPECT_EQ(game.ticks, ticks);
    EXPECT_EQ(game.frames, frames);
    EXPECT_EQ(game.Model().TimeElapsed(), time);
    EXPECT_FALSE(Find<HandView>());
    // The reference is tested first, since a source that no longer exists counts as silent too.
    EXPECT_FALSE(loop && loop->IsPlaying()) << "the game's loop fades out";
    EXPECT_FALSE(engine->IsPlaying()) << "and so does the loop in its own tree";
}

TEST_F(GameFrameworkTest, OnlyARetryGoesWithoutItsInstruction) {
    Play();
    EXPECT_TRUE(IsInstructing());
    Game().Model().grade = GameResult::BAD;
    Game().EndMinigame();
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);

    Tap(*Find("Buttons/Retry"));
    // Leave is tapped straight after Retry, yet the game loads again without its instruction, so
    // the first button decides.
    Tap(*Find("Buttons/Leave"));
    Await("the load", [&] { return player->IsLoading(); });
    WaitForPlay();
    EXPECT_FALSE(IsInstructing());

    // Leaving and playing anew brings the instruction back, so the silence lasts for one retry and
    // does not stick.
    LeaveGame();
    Play();
    EXPECT_TRUE(IsInstructing());
}

TEST_F(GameFrameworkTest, TheResultShowsTheMainCharacterOrAStandIn) {
    Play();
    // Builds the result screen directly, without playing a game to its end. The entry goes into
    // gameData before Initialize, which is given only the model and so cannot learn the character
    // from its argument.
    const auto shownFor = [&](Characters character) {
        AddContent("probe/for" + NameOf(character),
                   "{extends: probe/entry1, mainCharacter: " + NameOf(character) + "}");
        GameManager::gameData = Assets::Load<GameSO>("probe/for" + NameOf(character));
        ProbeModel model;
        model.InitializeGame();
        const auto result = Instantiate(Assets::Load<GameResultController>("minigames/results/screens"));
        result->Initialize(model);
        Wait(0.6f);
        result->GetObject().Destroy();
        return result->GetObject().FindChild("Character")->GetComponent<Puppet>();
    };
    for (const Ref<CharacterSO>& character : Assets::WithLabel<CharacterSO>("CharacterSO")) {
        const Ref<Puppet> shown = shownFor(character->tag);
        EXPECT_EQ(shown->Rig(), character->skeletonAsset);
        EXPECT_EQ(shown->CurrentName(), "Common/win");
    }
    // Only the animation is compared here, so the test does not fix which character stands in.
    EXPECT_EQ(shownFor(Characters::NONE)->CurrentName(), "Common/win");
}

TEST_F(GameFrameworkTest, TheOverlayWaitsForItsButtonAndTheCountdownRunsOnce) {
    Play();
    const Ref<BigPlayOverlay> overlay = Find<BigPlayOverlay>();
    const Ref<FullScreenCountDown> countdown = Find<FullScreenCountDown>();
    overlay->Show();
    // A tap after 1.3 seconds does nothing yet, while the one further down, 1.9 seconds after
    // Show, starts the countdown.
    Wait(1.3f);
    Tap(*Find("Overlay/Play"));
    EXPECT_FALSE(countdown->IsCounting());

    // Hiding and showing must begin the wait afresh. Had the first one run on, 1.3 + 0.9 = 2.2
    // seconds would have passed at the next check and the button would be out.
    overlay->Hide();
    overlay->Show();
    Wait(0.9f);
    EXPECT_EQ(Find("Overlay/Play")->LocalScale().x, 0);
    Wait(1);
    Tap(*Find("Overlay/Play"));
    EXPECT_FALSE(overlay->GetObject().IsActive());

    Wait(0.5f);
    EXPECT_TRUE(Find("Countdown/Three"));
    // A second start half a second in must not begin the count again. From the first start, "Two"
    // is seen at 1.5 seconds, "One" at 2.5 and "go" by 3.1; a restart would put "go" at 3.5, after
    // the check.
    countdown->StartCountDown();
    Wait(1);
    EXPECT_TRUE(Find("Countdown/Two"));
    Wait(1);
    EXPECT_TRUE(Find("Countdown/One"));
    EXPECT_FALSE(std::ranges::count(Game().Model().calls, "go"));
    Wait(0.6f);
    EXPECT_EQ(std::ranges::count(Game().Model().calls, "go"), 1) << "the game starts three seconds in";
    EXPECT_FALSE(Find("Countdown/One"));
    Wait(4.1f);
    EXPECT_FALSE(countdown->GetObject().IsActive());
}

TEST_F(GameFrameworkTest, TheCameraComesBackToItsFitAndItsPlace) {
    // The wider the window, the smaller the fitted half height: 4.8 at 4:3, 4.1625 at 8:5 and 3.75
    // at 2:1.
    for (const auto& [pixels, halfHeight] :
         {std::pair{Vec2i{800, 600}, 4.8f}, {{800, 500}, 4.1625f}, {{800, 400}, 3.75f}}) {
        options.windowSize = pixels;
        Restart();
        Play();
        Camera_View& view = *Find<Camera_View>();
        // The zoom and the shake both last 0.1 seconds, so after 0.2 the zoom rests on its target
        // and the shake has put the camera back. The shake moves it at once, before a frame has
        // passed.
        view.Zoom(2, 0.1f, Curve({{0, 0}, {1, 1}}));
        view.Shake(1, 0.1f);
        EXPECT_NE(view.GetObject().Position(), Vec3(0));
        Wait(0.2f);
        EXPECT_EQ(view.Camera()->HalfHeight(), 2);
        EXPECT_EQ(view.GetObject().Position(), Vec3(0));
        // The reset goes back to the fit for the current window, and takes effect without waiting.
        view.ResetZoom();
        EXPECT_NEAR(view.Camera()->HalfHeight(), halfHeight, 0.001f);

        Screen::SetPixels({600, 600});
        EXPECT_NEAR(view.Camera()->HalfHeight(), Camera::kTallHalfHeight, 0.001f) << "after resizing the window";
    }
}

TEST_F(GameFrameworkTest, AGameThatWasNotSetUpSaysSo) {
    Boot();
    // Instantiated directly, without GameManager or the scene, so nothing has initialized it.
    // Ending it is an error that throws, whereas starting it reports a problem, initializes the
    // game and goes on.
    const auto game = Instantiate(Assets::Load<ProbeControl>("probe/game"));
    EXPECT_THROW(game->EndMinigame(), std::logic_error);
    game->StartGame({});
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Trying to auto Initialize")));
    EXPECT_TRUE(game->Model().IsGameRunning());
}

TEST_F(GameFrameworkTest, MissionsCountUntilTheyAreCompleteAndCanBeSaved) {
    Play();
    const auto& missions = GameManager::gameData->Missions();
    const auto check = [&](int index) { return missions[index].As<IMission>()->CheckProgress(Game().Model()); };
    // Brings the elapsed time up to date, so that it is past the 0.01 seconds that Quick allows.
    Game().Model().UpdateGameTime();
    EXPECT_FALSE(check(2));

    // Win needs two completions. The first is saved as 1, the second completes the mission, and a
    // third check no longer counts. Loading then puts the progress back to 1, and the mission is
    // open again.
    EXPECT_TRUE(check(0));
    missions[0]->SaveMissionData();
    EXPECT_TRUE(check(0));
    EXPECT_FALSE(check(0));
    EXPECT_EQ(GameManager::gameData->MissionProgress(), 1);
    missions[0]->LoadMissionData();
    EXPECT_EQ(missions[0]->Progress(), 1);
    EXPECT_FALSE(missions[0]->IsComplete());

    EXPECT_FALSE(OtherMission().CheckProgress(Game().Model()));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("invalid model of type ['ProbeModel']")));
}

TEST_F(GameFrameworkTest, BackgroundsTakeTurnsAndScrollWithoutAGap) {
    const Ref<Object> root = Spawn(R"(
ArcadeGamesBackgroundManager: {_backgrounds: [A, B]}
children:
  A: {extends: minigames/results/background, EndlessScroll: {_speed: 31}}
  B: {extends: minigames/results/background, active: false}
)");
    root->GetComponent<ArcadeGamesBackgroundManager>()->ChangeBackground(
        Color{1, 0, 0, 1}, Assets::Load<Sprite>("cast/vexie/silhouette"), {});
    // The background that was inactive must be drawn over the old one, so B needs the higher
    // order.
    EXPECT_GT(Find("B")->GetComponent<SortingGroup>()->Order(), Find("A")->GetComponent<SortingGroup>()->Order());

    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const float one = Find("A/Tile")->Position().y;
        const float other = Find("A/NextTile")->Position().y;
        ASSERT_NEAR(std::abs(one - other), 12.8f, 0.001f);
        // Two tiles 12.8 high cover 12.8 on either side of their midpoint, and the camera sees
        // kTallHalfHeight around 0. The midpoint may stray by the difference at most before an
        // edge comes into view.
        ASSERT_LE(std::abs(one + other) / 2, 12.8f - Camera::kTallHalfHeight);
    }
}

TEST_F(GameFrameworkTest, AMessageReportsTheEndOfItsOwnAnimation) {
    const auto message = Spawn(R"(
Canvas: {}
Text: {}
Animator: {states: {Rest: {length: .1}, Show: {length: .5}, Hide: {length: .5}}}
MessagePopUpFX: {message: ., animator: .}
)")
                             ->GetComponent<MessagePopUpFX>();
    // Lets Rest, 0.1 seconds long, run out first, so its end cannot pass for the end of Show. Show
    // lasts 0.5 seconds, hence silence at 0.4 and the report by 0.6.
    Wait(1);
    bool isShown = false;
    message->UpdateMessage("Hello").Show([&] { isShown = true; });
    Wait(0.4f);
    EXPECT_FALSE(isShown);
    Wait(0.2f);
    EXPECT_TRUE(isShown);
}

}  // namespace
