#pragma once

#include "FileWrite.h"
#include "MadeUpBytes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// A temporary folder for a made-up library, the image it holds at first and
// the image a test writes over it.
class LibraryFolderTest : public ::testing::Test {
protected:
    using Status = platform::FileWriteResult::Status;

    static constexpr const char* library = "FileManager.dll";

    std::string libraryPath() const { return folder.at(library); }
    // Copies left behind in the folder (or a folder below it).
    std::vector<std::string> copiesLeft(std::string_view subfolder = {}) const;
    mode_t modeOf(std::string_view name) const;

    TemporaryFolder folder;
    std::string oldImage = madeUpBytes(40000, 1);
    std::string newImage = madeUpBytes(41000, 2);
};
