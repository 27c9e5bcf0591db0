/*
 * Sends text commands to a running game and checks the JSON that comes back, for good and bad
 * input, then checks that an application refuses to start with unusable folders.
 */
#include "drive/Commands.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace drive {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using DriverTest = GameTest;

TEST_F(DriverTest, FindShowsSubclassesWithTheirFields) {
    Spawn("{name: a, EarlyProbe: {mood: Wild, partner: b}, children: {b: {active: false, Probe: {}}}}");
    const std::string answer = Answer(*player, "find Probe");
    // The partner was given as "b" but is answered with its full path.
    EXPECT_THAT(answer, HasSubstr(R"("fields":{"mood":"Wild","partner":"a/b")"));
    // The inactive b has a Probe too, yet must not be listed as a find of its own.
    EXPECT_THAT(answer, testing::Not(HasSubstr(R"("path":"a/b")")));
}

TEST_F(DriverTest, ABadCommandAnswersAnErrorAndChangesNothing) {
    for (const char* line :
         {"", "jump", "step", "step -1", "step 2x", "step 1 2", "down 0 1", "down 0 1 2 3", "up 0", "move 0 1 2",
          "find Nobody", "open Nowhere", "play Nothing", "shot /no/such/folder/a.png"}) {
        EXPECT_THAT(Answer(*player, line), StartsWith(R"({"error":)")) << line;
    }
    engine::Log::Warning("careful");
    const std::string answer = Answer(*player, "step 1");
    // Frame 1 shows that none of the bad step commands moved the game on.
    EXPECT_THAT(answer, StartsWith(R"({"frame":1,)"));
    EXPECT_THAT(answer, HasSubstr(R"({"level":"warning","text":"careful"})"));
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST_F(DriverTest, StartingWithoutContentOrAWritableDataFolderSaysSo) {
    player.reset();
    EXPECT_THAT([&] { engine::Application({.contentFolder = options.dataFolder}); },
                testing::ThrowsMessage<engine::StartError>(HasSubstr("content is not in")));
    // /dev/null is not a folder, so nothing can be created below it.
    EXPECT_THROW(engine::Application({.dataFolder = "/dev/null/data"}), engine::StartError);
}

}  // namespace
}  // namespace drive
