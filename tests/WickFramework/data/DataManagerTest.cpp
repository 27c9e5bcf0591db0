/*
 * Saves, loads and deletes through DataManager inside a scratch folder, then compares the files
 * left on disk and the log. Keys may be given as a DataPath or as text, and both must lead to the
 * same file.
 */
#include "WickFramework/data/DataManager.h"

#include <gmock/gmock.h>

#include "WickFramework/data/UserSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ScratchRun.h"

namespace wick {
namespace {

namespace files = engine::files;
using testing::ElementsAre;
using DataManagerTest = engine::ScratchRun;

TEST_F(DataManagerTest, AKeyNamesOneFileThatEachSaveReplaces) {
    // The long name is saved first so that leftovers would show if the shorter save did not
    // replace the whole file.
    DataManager::SaveData(DataPath::UserInfo, std::make_shared<UserSettings>(UserSettings{.Language = "a long name"}));
    DataManager::SaveData("UserInfo", std::make_shared<UserSettings>(UserSettings{.Language = "fr"}));
    // A value without a name uses its number, hence 42.binary. An empty list is still written,
    // whereas the null pointer below writes no file and is logged.
    DataManager::SaveDataList(static_cast<DataPath>(42), std::vector<UserSettings>());
    DataManager::SaveData(DataPath::Skills, std::shared_ptr<UserSettings>());

    EXPECT_THAT(files::ListFiles(_folder), ElementsAre(_folder / "Saves/42.binary", _folder / "Saves/UserInfo.binary"));
    EXPECT_EQ(DataManager::LoadData<UserSettings>(DataPath::UserInfo)->Language, "fr");
    EXPECT_TRUE(DataManager::LoadDataList<UserSettings>("42")->empty());
    // The file holds a list, so reading it as a single object throws.
    EXPECT_THROW(DataManager::LoadData<UserSettings>("42"), std::runtime_error);
    EXPECT_THAT(Logged(), ElementsAre("No Skills data to save"));
}

TEST_F(DataManagerTest, AMissingFileGivesNothing) {
    EXPECT_FALSE(DataManager::LoadData<UserSettings>(DataPath::Items));
    EXPECT_FALSE(DataManager::LoadDataList<int>(DataPath::Items));
    DataManager::DeleteData(DataPath::Items);

    EXPECT_THAT(Logged(), ElementsAre("No stored data of type Itemsyet"));
}

TEST_F(DataManagerTest, DeletingAllClearsThePreferencesWithOrWithoutTheFolder) {
    const engine::Entity listener;
    DataManager::OnDeleteAllData.Subscribe(listener, [] { engine::Log::Info("raised"); });
    engine::Use<engine::Preferences>().SetInt("level", 1);

    DataManager::DeleteAllData();
    // Preferences are cleared and the event is raised even when there is no folder.
    EXPECT_THAT(Logged(), ElementsAre("No folder found to delete data from.", "raised"));
    EXPECT_FALSE(engine::Use<engine::Preferences>().Contains("level"));

    const std::string old = DataManager::FolderPath() / "old";
    files::Replace(old + "/older/note", "");
    DataManager::DeleteAllData();
    // The file is reported first, then the folders from the outside in, and the event comes last.
    // The main folder itself stays, empty.
    EXPECT_THAT(Logged(),
                ElementsAre("<color=green>note deleted</color>", "<color=green>Folder " + old + " deleted</color>",
                            "<color=green>Folder " + old + "/older deleted</color>", "raised"));
    EXPECT_TRUE(std::filesystem::is_empty(DataManager::FolderPath()));
}

}  // namespace
}  // namespace wick
