#include "ClassGetFileInfo.h"

#include "CurrentFolderGuard.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class GetFileInfo : public testing::Test {
protected:
    TemporaryFolder folder;
    CurrentFolderGuard here{folder.path()};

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
    EXPECT_EQ(indexHere("filemanager.dll"), -1);
    EXPECT_EQ(indexHere("FileManager.dl"), -1);
}

TEST_F(GetFileInfo, SkipsFoldersAndHiddenFiles)
{
    folder.makeFolder("FileManager.dll");
    folder.write(".ReadMe.htm", "");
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
    std::filesystem::permissions(folder.at("ReadMe.htm"), std::filesystem::perms::owner_read
                                     | std::filesystem::perms::group_read | std::filesystem::perms::others_read, error);
    ASSERT_FALSE(error) << error.message();
    TGetFileInfo files;
    files.SetFolder(".");
    const int index = files.IndexOfFile("ReadMe.htm");
    ASSERT_GE(index, 0);
    EXPECT_TRUE(files.Files()[static_cast<std::size_t>(index)].attributes & rules::ReadOnly);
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
    EXPECT_EQ(files.Folder(), "empty");
}

} // namespace
