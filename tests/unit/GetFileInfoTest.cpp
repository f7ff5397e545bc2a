/*
 * Checks TGetFileInfo, which lists the ordinary files of a folder and gives the index of a name in
 * that list, against real files on disk. The fixture supplies a temporary folder and sets the
 * current folder to it, so tests can use "." and relative names. A test lays out its files first,
 * then calls SetFolder, and then asks IndexOfFile or Files; a filter is set before the folder.
 */
#include "ClassGetFileInfo.h"

#include "CurrentFolderGuard.h"
#include "HiddenFile.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

class GetFileInfo : public testing::Test {
protected:
    TemporaryFolder folder;
    // Must stay declared after folder: members are built in order and this one needs the path, and
    // it is destroyed first, while folder still exists.
    CurrentFolderGuard here{folder.path()};

    // Each lookup uses a new object, so no list from an earlier lookup can answer it. The result
    // is -1 when the name is not there.
    int indexHere(const std::string& name)
    {
        TGetFileInfo files;
        files.SetFolder(".");
        return files.IndexOfFile(name);
    }
};

TEST_F(GetFileInfo, FindsTheLibraryByItsExactName)
{
    folder.write("ReadMe.htm", "<html/>");
    folder.write("FileManager.dll", "MZ");
    EXPECT_GE(indexHere("FileManager.dll"), 0);
    // Unlike the wildcard match, this lookup tells upper from lower case.
    EXPECT_EQ(indexHere("filemanager.dll"), -1);
    EXPECT_EQ(indexHere("FileManager.dl"), -1);
}

TEST_F(GetFileInfo, SkipsFoldersAndHiddenFiles)
{
    // A folder with the very name looked for shows that the kind of entry decides, not only the
    // name.
    folder.makeFolder("FileManager.dll");
    folder.write(".ReadMe.htm", "");
    hideFile(folder.at(".ReadMe.htm"));
    TGetFileInfo files;
    files.SetFolder(".");
    EXPECT_EQ(files.IndexOfFile("FileManager.dll"), -1);
    EXPECT_EQ(files.IndexOfFile(".ReadMe.htm"), -1);
    EXPECT_TRUE(files.Files().empty()) << "'.', '..' and the folder are no ordinary files";
}

TEST_F(GetFileInfo, ListsReadOnlyFiles)
{
    folder.write("ReadMe.htm", "");
    std::error_code error;
    // Replaces all permissions with read for everyone; with no write permission left, the file is
    // to be listed as read-only.
    std::filesystem::permissions(folder.at("ReadMe.htm"), std::filesystem::perms::owner_read
                                     | std::filesystem::perms::group_read | std::filesystem::perms::others_read, error);
    ASSERT_FALSE(error) << error.message();
    TGetFileInfo files;
    files.SetFolder(".");
    const int index = files.IndexOfFile("ReadMe.htm");
    // Stops the test here if the file is missing, because -1 turned into an unsigned index would
    // reach far outside the list.
    ASSERT_GE(index, 0);
    EXPECT_TRUE(files.Files()[static_cast<std::size_t>(index)].attributes & rules::ReadOnly);
}

// Finding a name needs the names only; the list asked for afterwards comes
// with each file's size, time and attributes as the system gives them, even
// once the current folder has moved on.
TEST_F(GetFileInfo, AsksForSizeAndTimeOnlyWhenTheListIsAskedFor)
{
    using namespace std::chrono;
    folder.makeFolder("game");
    folder.write("game/FileManager.dll", "MZ-library");
    folder.write("game/Locked.htm", "<p/>");
    std::error_code error;
    // Takes away the owner's write permission alone and leaves the others as they were.
    std::filesystem::permissions(folder.at("game/Locked.htm"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove, error);
    ASSERT_FALSE(error) << error.message();
    const auto twoDaysAgo = std::filesystem::file_time_type::clock::now() - hours(48);
    std::filesystem::last_write_time(folder.at("game/FileManager.dll"), twoDaysAgo);
    int asked = 0;
    // The directory walk is the real one; the detail reader is wrapped to count its calls before
    // doing the real work. It refers to asked, which is declared first and so outlives files.
    TGetFileInfo files(platform::walkDirectory, [&](const std::string& in, rules::FindRecord& entry) {
        ++asked;
        platform::readEntryDetails(in, entry);
    });
    files.SetFolder("game");
    EXPECT_GE(files.IndexOfFile("FileManager.dll"), 0);
    EXPECT_EQ(asked, 0) << "the names were enough";

    // The folder was given as the relative name "game", so details looked up against the current
    // folder would now miss the files.
    std::filesystem::current_path(folder.path());
    // Keyed by name, because the order in which a real folder lists its entries is not fixed.
    std::map<std::string, rules::FindRecord> listed;
    for (const rules::FindRecord& entry : files.Files())
        listed[entry.name] = entry;
    // Checked first, since the square brackets below would quietly add a blank record for a
    // missing name.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed["FileManager.dll"].detailed);
    EXPECT_EQ(listed["FileManager.dll"].size, 10u);
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is cut to whole seconds.
    EXPECT_EQ(listed["FileManager.dll"].writeTime,
              duration_cast<seconds>(file_clock::to_sys(twoDaysAgo).time_since_epoch()).count());
    EXPECT_EQ(listed["FileManager.dll"].attributes, rules::Archive);
    EXPECT_TRUE(listed["Locked.htm"].detailed);
    EXPECT_EQ(listed["Locked.htm"].size, 4u);
    EXPECT_EQ(listed["Locked.htm"].attributes, rules::Archive | rules::ReadOnly);
}

TEST_F(GetFileInfo, AnEmptyFolderListsNothing)
{
    TGetFileInfo files;
    files.SetFolder(".");
    EXPECT_TRUE(files.Files().empty());
    EXPECT_EQ(files.IndexOfFile("FileManager.dll"), -1);
    EXPECT_EQ(files.IndexOfFile(""), -1);
}

TEST_F(GetFileInfo, AFilterListsItsPatternsInTurnAndNeverItsDescription)
{
    folder.write("b.dll", "");
    folder.write("a.htm", "");
    folder.write("c.txt", "");
    // A file named like the description would be listed if that text were taken for a pattern.
    folder.write("Pages", "");
    TGetFileInfo files;
    files.SetFilter("Pages|*.htm;*.dll");
    files.SetFolder(".");
    ASSERT_EQ(files.Files().size(), 2u);
    EXPECT_EQ(files.Files()[0].name, "a.htm");
    EXPECT_EQ(files.Files()[1].name, "b.dll");
    EXPECT_EQ(files.IndexOfFile("Pages"), -1);
}

TEST_F(GetFileInfo, AFolderThatCannotBeEnteredListsNothingAndStaysPut)
{
    folder.write("FileManager.dll", "MZ");
    TGetFileInfo files;
    files.SetFolder(folder.at("missing"));
    EXPECT_TRUE(files.Files().empty());
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.path()));
}

TEST_F(GetFileInfo, ANewFolderReplacesTheOldList)
{
    folder.write("FileManager.dll", "MZ");
    folder.makeFolder("empty");
    TGetFileInfo files;
    files.SetFolder(".");
    ASSERT_EQ(files.Files().size(), 1u);
    files.SetFolder("empty");
    EXPECT_TRUE(files.Files().empty());
    // Folder gives back the text passed to SetFolder, not a full path.
    EXPECT_EQ(files.Folder(), "empty");
}

} // namespace
