/*
 * Covers what exists at startup and what outlives a scene load or a restart: the main object, a
 * singleton and the user's language.
 */
#include "WickFramework/core/CoreMain.h"
#include "WickFramework/core/Singleton.h"
#include "WickFramework/data/UserSettingsManager.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using CoreMainTest = GameTest;

struct Shop : Singleton<Shop> {};

TEST_F(CoreMainTest, OnlyTheEditorGivesABareSceneAMainObject) {
    for (const bool editor : {false, true}) {
        options.editor = editor;
        // Restarting after the flag changes gives each case a fresh run, so no main object is
        // carried over.
        Restart();
        AddContent(editor ? "test/edited" : "test/played", editor ? "scene: Edited" : "scene: Played");
        Open(editor ? "Edited" : "Played");
        EXPECT_EQ(bool(Find("Main (Game Manager)")), editor);
        EXPECT_EQ(bool(CoreMain::Instance), editor);
    }
}

TEST_F(CoreMainTest, SingletonAtTheRootSurvivesLoadsOnceAskedFor) {
    AddContent("test/next", "scene: Next");
    // Asking before any Shop exists gives nothing and does not create one.
    EXPECT_FALSE(Shop::Get());
    const Ref<Shop> shop = Object::Create("Shop")->AddComponent<Shop>();
    EXPECT_EQ(Shop::Get(), shop);
    Open("Next");
    EXPECT_TRUE(shop);
}

TEST_F(CoreMainTest, UserSettingsBeginInTheDevicesLanguageAndKeepAChange) {
    options.locale = "es_MX";
    Restart();
    Spawn("UserSettingsManager: {}");
    // The Mexican locale es_MX leads to "la".
    EXPECT_EQ(UserSettingsManager::Get()->GetUserSettings().Language, "la");
    UserSettingsManager::Get()->ChangeLanguage("fr");

    // A new run has to read the choice from storage, where it outranks the device's locale.
    Restart();
    Spawn("UserSettingsManager: {}");
    EXPECT_EQ(UserSettingsManager::Get()->GetUserSettings().Language, "fr");
}

}  // namespace
}  // namespace wick
