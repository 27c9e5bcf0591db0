/*
 * Exercises replacing, reading and setting aside files in a fresh scratch folder, with failures
 * brought on by lowering the process's own limit on file size. A replacement in one call is
 * checked first, then the one in two halves, where a draft lies beside the old file until the
 * flusher finishes it. Listing the folder after each failure shows that no draft stays behind.
 */
#include "engine/storage/Files.h"

#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "engine/storage/Flusher.h"
#include "engine/storage/ScratchRun.h"

namespace engine {
namespace {

using Files = ScratchRun;

/// Makes writes fail half way, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit keeps its old value, because an unprivileged process that lowers it
        // cannot raise it again, and the destructor has to restore what was there.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before;
    // This initializer runs before the constructor's body, so the signal is ignored by the time
    // the limit drops. With its default action, a write past the limit would end the process
    // instead of returning an error.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const files::Path file = _folder / "inner" / "save";
    // The null byte inside makes the comparison fail if anything handles the bytes as a C string.
    const std::string old = std::string(100'000, 'o') + '\0' + "end";
    files::Replace(file, old);
    {
        // The new text has 2000 bytes, so the write gets through 1000 and then fails. The inner
        // scope lifts the limit before the next replacement.
        const FileSizeLimit limit(1000);
        EXPECT_THROW(files::Replace(file, std::string(2000, 'n')), files::FileError);
    }
    EXPECT_EQ(files::Read(file), old);
    EXPECT_EQ(files::ListFiles(_folder), std::vector{file});

    files::Replace(file, "new");
    EXPECT_EQ(files::Read(file), "new");
}

TEST_F(Files, AReplacementInTwoHalvesKeepsTheOldFileUntilTheFlusherHasTheNewOneOnTheDisk) {
    const files::Path file = _folder / "inner" / "save";
    files::Replace(file, "old");
    {
        const FileSizeLimit limit(1000);
        EXPECT_THROW(files::BeginReplacing(file, std::string(2000, 'n')), files::FileError);
    }
    EXPECT_EQ(files::ListFiles(_folder), std::vector{file});

    files::BeginReplacing(file, "new");
    EXPECT_EQ(files::Read(file), "old");
    EXPECT_EQ(files::Read(files::DraftOf(file)), "new");
    Use<Flusher>().Finish(file);
    Use<Flusher>().Wait();
    EXPECT_EQ(files::Read(file), "new");
    EXPECT_EQ(files::ListFiles(_folder), std::vector{file});

    // A draft that is gone, as after a failed write, is a failure of the flusher's, told on the main thread.
    Use<Flusher>().Finish(file);
    Use<Flusher>().Wait();
    EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr("did not reach the disk")));
    EXPECT_EQ(files::Read(file), "new");
}

TEST_F(Files, SettingAsideKeepsEarlierDamagedFiles) {
    for (const char* bytes : {"first", "second"}) {
        files::Replace(_folder / "save", bytes);
        files::SetAside(_folder / "save");
    }
    EXPECT_THROW(files::Read(_folder / "save"), files::FileError);
    EXPECT_EQ(files::Read(_folder / "save.damaged"), "first");
    EXPECT_EQ(files::Read(_folder / "save.damaged-2"), "second");
}

TEST_F(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(files::IsPlainName("com.toy-box_2"));
    for (const char* name : {"", "..", ".hidden", "a/b", "a\\b", "a b"}) EXPECT_FALSE(files::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace engine
