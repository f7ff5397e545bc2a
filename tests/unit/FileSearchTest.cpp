/*
 * Checks the rules that decide which files a search finds: matching a name against a wildcard,
 * splitting a filter into patterns, testing attributes against a mask, and findFiles, which
 * applies pattern and mask to the entries a directory walk hands it. The walk is a parameter, so
 * FakeWalk can serve folders from memory and record which ones were asked for. The search tests
 * fill its folders, pass walk() to findFiles, and then look at the result and at that record.
 */
#include "FileFilter.h"
#include "FileSearch.h"
#include "Wildcard.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

struct WildcardCase {
    const char* what;
    const char* pattern;
    const char* name;
    bool matches;

    // GoogleTest finds this through the argument's type and prints the case's name instead of a
    // dump of its bytes.
    friend void PrintTo(const WildcardCase& c, std::ostream* os) { *os << c.what; }
};

class Wildcard : public testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesAsTheGamePlatformDoes)
{
    EXPECT_EQ(rules::matchesWildcard(GetParam().pattern, GetParam().name), GetParam().matches);
}

// Letter case is ignored throughout. A closing ".*" may match nothing, so "FileManager.*" takes
// "FileManager", while a closing dot asks for a name without extension. In "a*b*c" against
// "aXbYbZc" the stars can take "X" and "YbZ"; stopping at the second b as if it were the end would
// miss the c.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Wildcard,
    testing::Values(WildcardCase{"star_dot_star_takes_a_name_with_extension", "*.*", "FileManager.dll", true},
                    WildcardCase{"star_dot_star_takes_a_name_without_dot", "*.*", "README", true},
                    WildcardCase{"star_dot_star_takes_a_dot_file", "*.*", ".profile", true},
                    WildcardCase{"extension_matches", "*.htm", "ReadMe.htm", true},
                    WildcardCase{"letters_match_in_either_case", "*.HTM", "readme.htm", true},
                    WildcardCase{"longer_extension_does_not_match", "*.htm", "ReadMe.html", false},
                    WildcardCase{"question_mark_takes_exactly_one", "?.txt", "a.txt", true},
                    WildcardCase{"question_mark_takes_no_more", "?.txt", "ab.txt", false},
                    WildcardCase{"question_mark_needs_one", "?.txt", ".txt", false},
                    WildcardCase{"star_in_the_middle_backtracks", "a*b*c", "aXbYbZc", true},
                    WildcardCase{"star_in_the_middle_needs_the_rest", "a*b", "aXXc", false},
                    WildcardCase{"trailing_dot_takes_a_name_without_extension", "*.", "README", true},
                    WildcardCase{"trailing_dot_refuses_an_extension", "*.", "a.txt", false},
                    WildcardCase{"dot_star_ending_may_match_nothing", "FileManager.*", "FileManager", true},
                    WildcardCase{"plain_name_matches_itself", "FileManager.dll", "filemanager.DLL", true},
                    WildcardCase{"plain_name_matches_nothing_else", "FileManager.dll", "FileManager.dl", false}),
    [](const testing::TestParamInfo<WildcardCase>& info) { return info.param.what; });

TEST(FilterPatterns, DropTheDescriptionAndSplitAtSemicolons)
{
    using Patterns = std::vector<std::string>;
    EXPECT_EQ(rules::filterPatterns("*.*"), Patterns{"*.*"});
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its argument.
    EXPECT_EQ(rules::filterPatterns("Text and logs|*.txt;*.log"), (Patterns{"*.txt", "*.log"}));
    // Only the text before the first bar is a description; a later bar stays part of the pattern.
    EXPECT_EQ(rules::filterPatterns("Only up to|the first|bar"), Patterns{"the first|bar"});
}

struct MaskCase {
    const char* what;
    std::uint32_t attributes;
    std::uint32_t mask;
    bool found;

    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.what; }
};

class AttributeMask : public testing::TestWithParam<MaskCase> {};

// Hidden, system, directory and volume label each keep an entry out unless the mask names them,
// and all that an entry has must be named: a hidden directory fails a mask of Hidden alone.
// Read-only and archive do not matter.
TEST_P(AttributeMask, DecidesWhichEntriesASearchFinds)
{
    EXPECT_EQ(rules::passesAttributeMask(GetParam().attributes, GetParam().mask), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, AttributeMask,
    testing::Values(MaskCase{"plain_file", 0, 0, true}, MaskCase{"archive_file", rules::Archive, 0, true},
                    MaskCase{"read_only_file", rules::ReadOnly | rules::Archive, 0, true},
                    MaskCase{"hidden_file", rules::Hidden, 0, false},
                    MaskCase{"system_file", rules::System, 0, false},
                    MaskCase{"directory", rules::Directory, 0, false},
                    MaskCase{"volume_label", rules::VolumeLabel, 0, false},
                    MaskCase{"hidden_file_asked_for", rules::Hidden, rules::Hidden, true},
                    MaskCase{"hidden_directory_half_asked_for", rules::Hidden | rules::Directory, rules::Hidden,
                             false}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.what; });

// A walk over folders that exist only in memory, remembering which it was asked for.
struct FakeWalk {
    // Keyed by the folder text exactly as the search passes it, so "game/data" and "game\data" are
    // two different keys.
    std::map<std::string, std::vector<rules::FindRecord>> folders;
    std::vector<std::string> asked;
    // What the walk says of the folders' sizes before their first entry.
    std::optional<std::size_t> hinted;

    // The returned function holds a pointer to this object, which therefore has to outlive it and
    // stay in place.
    rules::DirectoryWalk walk()
    {
        return [this](const std::string& folder, const rules::EntryVisit& visit, const rules::EntryCountHint& hint) {
            // Recorded before the lookup, so that folders that do not exist show up in the record
            // too.
            asked.push_back(folder);
            auto found = folders.find(folder);
            if (found == folders.end())
                return false;
            // The hint goes out before the first entry, since room made later would be of no use.
            // The caller may pass an empty function, and calling that would throw.
            if (hinted && hint)
                hint(*hinted);
            // The folder stays for the next walk: each entry is given as a copy.
            for (const auto& entry : found->second)
                visit(rules::FindRecord(entry));
            return true;
        };
    }
};

std::vector<std::string> namesOf(const std::vector<rules::FindRecord>& records)
{
    std::vector<std::string> names;
    for (const auto& record : records)
        names.push_back(record.name);
    return names;
}

TEST(FindFiles, KeepsWalkOrderAndSkipsWhatTheMaskExcludes)
{
    FakeWalk fake;
    fake.folders["."] = {{"b.dll", 1, 0, rules::Archive},
                         {"FileManager.dll", 2, 0, rules::Hidden | rules::Archive},
                         {"a.dll", 3, 0, rules::ReadOnly},
                         {"sub.dll", 0, 0, rules::Directory},
                         {"c.htm", 4, 0, 0}};
    // The hidden library and the directory match the pattern but fail the mask; c.htm passes the
    // mask but fails the pattern. A pattern without a folder part searches ".".
    const auto found = rules::findFiles("*.dll", 0, fake.walk());
    EXPECT_EQ(namesOf(found), (std::vector<std::string>{"b.dll", "a.dll"}));
    // The second record is a.dll, and its size shows that the whole record is handed on, not just
    // the name.
    EXPECT_EQ(found[1].size, 3u);
    EXPECT_EQ(fake.asked, std::vector<std::string>{"."});
}

TEST(FindFiles, SearchesTheFolderNamedInThePattern)
{
    FakeWalk fake;
    fake.folders["game/data"] = {{"x.txt", 0, 0, 0}};
    EXPECT_EQ(namesOf(rules::findFiles("game/data/*.txt", 0, fake.walk())), std::vector<std::string>{"x.txt"});
    EXPECT_TRUE(rules::findFiles("missing/*.*", 0, fake.walk()).empty());
    // The result is dropped because the fake knows no folder by this key; only the recorded folder
    // name counts here.
    rules::findFiles("game\\data\\*.txt", 0, fake.walk());
    EXPECT_EQ(fake.asked, (std::vector<std::string>{"game/data", "missing", "game\\data"}))
        << "either separator ends the folder part";
}

struct HintCase {
    const char* what;
    std::size_t hinted;
    std::size_t entries;
    // Bounds on the result's capacity. They leave some slack where the vector has to grow by
    // itself, because the standard library chooses the steps.
    std::size_t leastRoom;
    std::size_t mostRoom;

    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }
};

class FindFilesHint : public testing::TestWithParam<HintCase> {};

// A walk's guess of the folder's size makes room ahead, but never decides
// what is found.
TEST_P(FindFilesHint, MakesRoomAheadAndStillFindsEveryEntry)
{
    const HintCase& c = GetParam();
    FakeWalk fake;
    fake.hinted = c.hinted;
    // Names are made distinct by the index: file0.bin, file1.bin and so on.
    for (std::size_t i = 0; i < c.entries; ++i)
        fake.folders["."].push_back({"file" + std::to_string(i) + ".bin", 0, 0, rules::Archive});
    const auto found = rules::findFiles("*.*", 0, fake.walk());
    EXPECT_EQ(found.size(), c.entries);
    EXPECT_GE(found.capacity(), c.leastRoom);
    EXPECT_LE(found.capacity(), c.mostRoom);
}

// A hint of 1000 for 10 entries leaves capacity 1000, so the room follows the hint and not the
// count. A hint of 2 for 50 entries must grow; doubling would pass through 4, 8, 16 and 32 to 64,
// within the 128 allowed. A hint of 2 to the 40th is held to 2 to the 20th, or 1048576 places,
// instead of asking for memory that no machine would give.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindFilesHint,
    testing::Values(HintCase{"RoomForAllAtOnce", 1000, 10, 1000, 1000},
                    HintCase{"TooSmallAGuessStillFindsAll", 2, 50, 50, 128},
                    HintCase{"AGuessOfNothingMakesNoRoom", 0, 5, 5, 8},
                    HintCase{"NonsenseMakesNoMoreThanAMillionPlaces", std::size_t{1} << 40, 3, 3,
                             std::size_t{1} << 20}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.what; });

} // namespace
