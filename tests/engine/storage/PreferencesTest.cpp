/*
 * Stores preferences, steps frames so that they are flushed, and restarts the facilities to see
 * what reached the disk. A restart tells nobody of a quit, so a value found afterwards was saved
 * by an earlier step, pause or quit. Failures are counted through the recorded log, which is
 * emptied each time it is read.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>

#include "engine/storage/ScratchRun.h"

namespace engine {
namespace {

using PreferencesTest = ScratchRun;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    Use<Preferences>().SetInt("level", -3);
    Use<Preferences>().SetFloat("zoom", 2);
    Use<Preferences>().SetString("tips", "a,\"ñ\"\n");
    Use<Preferences>().SetInt("gone", 1);
    // This step puts "gone" in the file, so the removal after it has to be saved as a change of
    // its own.
    Step();
    Use<Preferences>().Remove("gone");
    Step();
    Restart();

    const auto& preferences = Use<Preferences>();
    EXPECT_EQ(preferences.GetInt("level"), -3);
    EXPECT_EQ(preferences.GetFloat("zoom"), 2);
    // The float 2 must still be a float after the restart; saved as a bare whole number it could
    // come back as an int, and the fallback 7 would not be returned.
    EXPECT_EQ(preferences.GetInt("zoom", 7), 7);
    EXPECT_EQ(preferences.GetString("tips"), "a,\"ñ\"\n");
    EXPECT_FALSE(preferences.Contains("gone"));
}

TEST_F(PreferencesTest, AFailedFlushIsReportedOnceAndTriedAgainOnPauseAndQuit) {
    // A folder in the place of the draft makes the write fail until it is removed.
    const files::Path obstacle = _folder / "preferences.json.new";
    int level = 0;
    // The plus turns the lambda into a function pointer, so that both entries of the list have one
    // type.
    for (const auto leave : {+[] { Facilities::Pause(true); }, Facilities::Quit}) {
        files::CreateFolder(obstacle);
        Use<Preferences>().SetInt("level", ++level);
        Step();
        // The second step shows that the failure is not logged again in each frame.
        Step();
        EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr("not saved")));

        files::Remove(obstacle);
        leave();
        Restart();
        EXPECT_EQ(Use<Preferences>().GetInt("level"), level);
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    for (const std::string text : {"", "{\"level\": 3", "[3]"}) {
        files::Replace(_folder / "preferences.json", text);
        Restart();

        EXPECT_FALSE(Use<Preferences>().Contains("level"));
        EXPECT_EQ(files::Read(_folder / "preferences.json.damaged"), text);
        EXPECT_EQ(Logged().size(), 1u);
        // Clears the damaged copy too; otherwise the next round's copy would get a numbered name.
        files::Remove(_folder);
    }
}

TEST_F(PreferencesTest, AValueOfAnotherTypeIsDroppedAndTheRestKept) {
    // The two integers lie one beyond either end of int, and 1e99 is too large for a float. The
    // null in the file is passed over without a log line, since exactly one is expected, for
    // "odd".
    for (const std::string odd : {"true", "[1]", "{}", "2147483648", "-2147483649", "1e99"}) {
        files::Replace(_folder / "preferences.json",
                       R"({"level": 3, "odd": )" + odd + R"(, "zoom": 2.5, "name": "Mimsy", "none": null})");
        Restart();

        const auto& preferences = Use<Preferences>();
        EXPECT_EQ(preferences.GetInt("level"), 3) << odd;
        EXPECT_EQ(preferences.GetFloat("zoom"), 2.5f) << odd;
        EXPECT_EQ(preferences.GetString("name"), "Mimsy") << odd;
        EXPECT_FALSE(preferences.Contains("odd")) << odd;
        EXPECT_FALSE(files::IsFile(_folder / "preferences.json.damaged")) << odd;
        EXPECT_THAT(Logged(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("odd"), testing::HasSubstr("dropped"))))
            << odd;
        files::Remove(_folder);
    }
}

}  // namespace
}  // namespace engine
