#pragma once

#include "ReplaceFileContents.h"
#include "MadeUpBytes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <sys/types.h>

// `image` with `bytes` in place of its own at `at`.
std::string withBytesAt(std::string image, std::size_t at, std::string_view bytes);

// A temporary folder for a made-up library, the image it holds at first and
// the image a test writes over it: the same but for the name field, as a
// Save changes it.
class LibraryFolderTest : public ::testing::Test {
protected:
    using Status = save::FileWriteResult::Status;

    static constexpr const char* library = "FileManager.dll";
    static constexpr std::size_t fieldAt = 38520;

    std::string libraryPath() const { return folder.at(library); }
    mode_t modeOf(std::string_view name) const;

    TemporaryFolder folder;
    std::string oldImage = madeUpBytes(40000, 1);
    std::string newImage = withBytesAt(oldImage, fieldAt, "NEW");
};
