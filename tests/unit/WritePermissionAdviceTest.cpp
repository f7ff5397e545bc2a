/*
 * Compares the advice shown when a file cannot be written with its full expected wording. Each
 * case builds a set of facts through onLinux or underWine, and the test passes them with the
 * English words to rules::writePermissionAdvice. The facts vary in whether the user owns the file,
 * whether the owner's name and the path are known, and whether the program runs under Wine.
 */
#include "WritePermissionAdvice.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct AdviceCase {
    const char* what;
    rules::WritePermissionFacts facts;
    // The whole text, so a changed word, comma or space in the English wording must be changed
    // here as well.
    std::string advice;

    friend void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.what; }
};

const std::string Path = "/home/ann/Games/SH3/FileManager.dll";

// owned has three states: true for the user's own file, false for another's, and std::nullopt when
// ownership is unknown, which leads to the wording that opens with "The permissions of".
rules::WritePermissionFacts onLinux(std::optional<bool> owned, std::optional<std::string> owner = std::nullopt)
{
    return {"FileManager.dll", Path, "ann", owned, std::move(owner), false};
}

// Gives no owner name, so the expected text speaks of "another Linux user"; a path of std::nullopt
// drops the "which is ... on Linux" part.
rules::WritePermissionFacts underWine(std::optional<bool> owned, std::optional<std::string> path = Path)
{
    return {"FileManager.dll", std::move(path), "ann", owned, std::nullopt, true};
}

class WritePermissionAdvice : public testing::TestWithParam<AdviceCase> {};

// The same words serve the Linux build and the Windows build under Wine:
// the cause the system knows, with the file's path, then what to do.
TEST_P(WritePermissionAdvice, LeadsWithWhoseTheFileIsAndWhereItLies)
{
    EXPECT_EQ(rules::writePermissionAdvice(rules::englishWords(), GetParam().facts), GetParam().advice);
}

// Root's own file has a wording apart: root can run both chmod and chown, while for another owner
// chown is left to root.
INSTANTIATE_TEST_SUITE_P(
    Cases, WritePermissionAdvice,
    testing::Values(
        AdviceCase{"roots_file_on_linux", onLinux(false, "root"),
                   Path + " belongs to root, and its permissions do not let ann write it. Have root make it "
                          "writable for ann (chmod) or give it to ann (chown), then save again."},
        AdviceCase{"another_users_file_on_linux", onLinux(false, "bob"),
                   Path + " belongs to bob, and its permissions do not let ann write it. Have bob make it writable "
                          "for ann (chmod), or root give it to ann (chown), then save again."},
        AdviceCase{"the_users_own_file_on_linux", onLinux(true),
                   Path + " is yours (ann), but its permissions do not let you write it. Make it writable for "
                          "yourself (chmod u+w, or its Properties in a file manager), then save again."},
        AdviceCase{"owner_unknown_on_linux", onLinux(std::nullopt),
                   "The permissions of " + Path + " do not let ann write it. Have its owner make it writable for ann "
                                                  "(chmod u+w), or root give it to ann (chown), then save again."},
        AdviceCase{"another_users_file_under_wine", underWine(false),
                   "FileManager.dll, which is " + Path + " on Linux, belongs to another Linux user, and its "
                   "permissions do not let ann write it. Have its owner make it writable for ann (chmod), or root "
                   "give it to ann (chown), then save again."},
        AdviceCase{"path_unknown_under_wine", underWine(false, std::nullopt),
                   "FileManager.dll belongs to another Linux user, and its permissions do not let ann write it. "
                   "Have its owner make it writable for ann (chmod), or root give it to ann (chown), then save "
                   "again."}),
    [](const testing::TestParamInfo<AdviceCase>& info) { return info.param.what; });

} // namespace
