/*
 * Finishes games in memory and checks that pausing and quitting each write the count to storage.
 */
#include "WickFramework/data/DataManager.h"
#include "app/save/UserInfo.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using MainTest = GameTest;

// Loads the stored data anew, since the count held by UserInfo changes before anything is written.
int GamesOnDisk() {
    return wick::DataManager::LoadData<UserInfo>(wick::DataPath::UserInfo)->GameProgress().NumGamesCompleted();
}

TEST_F(MainTest, AnUnsavedChangeIsWrittenOnPauseAndOnQuit) {
    Boot();
    Step(2);
    UserInfo::Instance().GameProgress().DoGameFinished();
    ASSERT_EQ(GamesOnDisk(), 0);
    player->App().SetPaused(true);
    EXPECT_EQ(GamesOnDisk(), 1);

    player->App().SetPaused(false);
    UserInfo::Instance().GameProgress().DoGameFinished();
    Restart();
    EXPECT_EQ(GamesOnDisk(), 2);
}

}  // namespace
}  // namespace mimsy
