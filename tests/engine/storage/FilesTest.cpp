/*
 * Runs draft clean-up and folder locking on real folders below the test's temporary directory: one
 * test plants files and checks which survive, the other takes, is refused and retakes a lock.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using FilesTest = Testing::EngineTest;

TEST_F(FilesTest, RemovingDraftsLeavesEveryOtherFile) {
    const fs::path root = TempDirectory() / "data";
    // The write gives back an error that is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(Engine::Files::WriteAtomically(root / "settings.json", Engine::ToBytes("{}")));
    ASSERT_FALSE(Engine::Files::WriteAtomically(root / "cache" / "3F" / "ui__tips.abpack.00", Engine::ToBytes("b")));
    // Drafts as a write cut short by a kill leaves them, and names that only look alike.
    const std::vector<fs::path> drafts{root / ".draft-a1B2c3", root / "cache" / "3F" / ".draft-XyZ789"};
    // Each name misses the drafts' form, six letters or digits after ".draft-", in one way: nine
    // characters with a dot, none at all, no leading dot, only two.
    const std::vector<fs::path> kept{root / ".draft-notes.txt", root / ".draft-", root / "draft-a1B2c3",
                                     root / "cache" / ".draft-ab"};
    for (const fs::path& path : drafts) ASSERT_FALSE(Engine::Files::WriteAtomically(path, Engine::ToBytes("torn")));
    for (const fs::path& path : kept) ASSERT_FALSE(Engine::Files::WriteAtomically(path, Engine::ToBytes("mine")));
    // "folder" has six letters, so the name fits a draft's; only being a directory spares it.
    fs::create_directories(root / ".draft-folder");

    Engine::Files::RemoveDrafts(root);

    for (const fs::path& path : drafts) EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_directory(root / ".draft-folder"));
    EXPECT_EQ(Engine::Files::ReadText(root / "settings.json"), "{}");
    EXPECT_TRUE(fs::exists(root / "cache" / "3F" / "ui__tips.abpack.00"));
    Engine::Files::RemoveDrafts(root / "missing");  // a folder that is not there is no error
}

TEST_F(FilesTest, AFolderIsLockedForOneHolderAtATime) {
    const fs::path folder = TempDirectory() / "state";
    std::unique_ptr<Engine::FolderLock> first = Engine::FolderLock::Take(folder);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Engine::FolderLock::Take(folder), nullptr);
    EXPECT_NE(Engine::FolderLock::Take(TempDirectory() / "other"), nullptr);
    // A second take while the lock is held gives null; destroying the holder frees the folder for
    // the next.
    first.reset();
    EXPECT_NE(Engine::FolderLock::Take(folder), nullptr);
}

}  // namespace
