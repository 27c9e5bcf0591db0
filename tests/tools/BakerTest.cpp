/*
 * Bakes a small project of text files again and again, with a stage that copies them, and counts
 * the jobs run after each change. The steps share one baked folder, so each relies on what the
 * bakes before it left there.
 */
#include "bake/Baker.h"

#include "support/GameTest.h"

namespace bake {
namespace {

void CopyNotes(Bake& bake) {
    std::vector<Job> jobs;
    for (const std::string& file : bake.FilesEndingIn(".txt")) {
        const std::string text = ReadFile(bake.ContentFolder() / file);
        jobs.push_back({file, Digest().Add(text), [=](Output& output) {
                            if (text == "bad") throw ContentError(Bake::SourceOf(file, 3), "No good.");
                            WriteFile(output.File(file), text);
                        }});
    }
    bake.Run(std::move(jobs));
}

using BakerTest = GameTest;

TEST_F(BakerTest, OnlyWhatChangedIsBakedAgainAndLeftoversGo) {
    const fs::path project = options.dataFolder / "project";
    const fs::path baked = project / "baked";
    const auto bake = [&] { return BakeContent(project, baked, {{"notes", CopyNotes}}); };
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteFile(project / "content" / name, "one");
    EXPECT_EQ(bake().jobsRun, 3);
    EXPECT_EQ(bake().jobsRun, 0);

    WriteFile(project / "content/a.txt", "two");
    fs::remove(baked / "b.txt");
    fs::remove(project / "content/c.txt");
    // The text of a.txt changed and the baked b.txt is missing, so both jobs run. With its source
    // gone, c.txt has no job at all.
    EXPECT_EQ(bake().jobsRun, 2);
    EXPECT_EQ(ReadFile(baked / "a.txt"), "two");
    EXPECT_FALSE(fs::exists(baked / "c.txt"));

    WriteFile(project / "content/a.txt", "bad");
    // A failed job leaves no record, so the second bake runs it again and repeats the error.
    for (int again = 0; again < 2; ++again)
        EXPECT_THAT(bake().errors, testing::ElementsAre("content/a.txt:3: No good."));
    // The content folder has files but no .jobs, so it is refused before anything is removed.
    EXPECT_THAT(BakeContent(project, project / "content", {}).errors, testing::SizeIs(1));
    EXPECT_TRUE(fs::exists(project / "content/b.txt"));
}

}  // namespace
}  // namespace bake
