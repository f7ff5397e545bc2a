#include "LibraryCheck.h"

#include "DirectoryWalk.h"
#include "FileSearch.h"
#include "LibraryInFolder.h"
#include "LibraryName.h"
#include "NameField.h"
#include "Placed.h"
#include "SystemsDetail.h"

namespace {

const std::string LibraryName(rules::LibraryName);
const char* const RestoreAdvice =
    rules::untranslated("Restore the game's own FileManager.dll, then start Bunkwick again.");

// A library that is listed but cannot be opened: no right to read it, or,
// on Windows, another program holds it and shares it with nobody.
const char* const NotOpenedRemedy =
    rules::untranslated("Close any program that holds FileManager.dll, make sure you may read it, then start Bunkwick "
                        "again.");

std::string tooShortDetail(const rules::Words& words, const std::string& image)
{
    // TRANSLATORS: %1$s is the file's length in bytes, %2$s the place of
    // the name in the game's own library; a sentence follows.
    return rules::placed(words.plural("It holds %1$s byte; the game's own library holds the name at byte %2$s. %3$s",
                                      "It holds %1$s bytes; the game's own library holds the name at byte %2$s. %3$s",
                                      image.size()),
                         {std::to_string(image.size()), std::to_string(rules::NameFieldIndex),
                          words.text(RestoreAdvice)});
}

} // namespace

LibraryCheck::LibraryCheck(const std::string& folder, const ReadFile& readFile, const rules::Words& words)
{
    // The library is looked for among the folder's ordinary files by its
    // exact name, as the game loads it; asking the system for the path would
    // find it in any letter case on Windows.
    bool listed = false;
    std::string otherCase;
    platform::walkDirectory(folder, [&](rules::FindRecord&& entry) {
        if (!rules::passesAttributeMask(entry.attributes, 0))
            return;
        if (entry.name == LibraryName)
            listed = true;
        else if (otherCase.empty() && rules::isLibraryName(entry.name))
            otherCase = std::move(entry.name);
    });
    if (!listed) {
        missing(words, folder, otherCase);
        return;
    }
    platform::FileReadResult read = readFile(pathInFolder(folder, LibraryName));
    if (read.status != platform::FileReadResult::Status::Ok) {
        notRead(words, read);
        return;
    }
    m_image = std::move(read.bytes);
    if (rules::holdsNameField(m_image))
        return;
    m_outcome = Outcome::TooShort;
    m_kind = MessageBoxes::Kind::Warning;
    m_text = rules::placed(words.text("%1$s is too short to hold the save-folder name."), {LibraryName});
    m_detail = tooShortDetail(words, m_image);
    m_unchangeable = m_text + "\n" + m_detail;
}

// Where the library was looked for, the folder on a line of its own so that
// a box breaks no line inside it, and what to do.
void LibraryCheck::missing(const rules::Words& words, const std::string& folder, const std::string& otherCase)
{
    m_outcome = Outcome::Missing;
    m_text = rules::placed(words.text("%1$s not found."), {LibraryName});
    // TRANSLATORS: %1$s is a folder, on a line of its own.
    if (otherCase.empty())
        m_detail = rules::placed(words.text("Bunkwick looked for it in this folder:\n%1$s\n\nStart Bunkwick from the "
                                            "game's folder, the one that holds FileManager.dll."),
                                 {folder});
    else
        // TRANSLATORS: %1$s is a folder, on a line of its own; %2$s a file
        // in it whose name differs from FileManager.dll only in letter case.
        m_detail = rules::placed(words.text("Bunkwick looked for it in this folder:\n%1$s\n\nThat folder holds %2$s, "
                                            "whose name differs only in letter case: the library must be named "
                                            "FileManager.dll, as the game installs it. Rename the file to "
                                            "FileManager.dll, then start Bunkwick again."),
                                 {folder, otherCase});
}

void LibraryCheck::notRead(const rules::Words& words, const platform::FileReadResult& read)
{
    m_outcome = Outcome::NotRead;
    if (read.status == platform::FileReadResult::Status::OpenFailed) {
        // It was listed a moment ago: the system's reason tells why it is
        // "not found" all the same.
        m_text = rules::placed(words.text("%1$s not found."), {LibraryName});
        const std::string remedy = words.text(NotOpenedRemedy);
        const std::string notOpened =
            rules::placed(words.text("It is in this folder, but could not be opened. %1$s"), {remedy});
        m_detail = withSystemsDetail(words, notOpened, read.error);
        m_unchangeable =
            read.error.empty()
                ? rules::placed(words.text("%1$s could not be opened.\n%2$s"), {LibraryName, remedy})
                // TRANSLATORS: %2$s is the system's own words on what went
                // wrong; advice follows on a line of its own.
                : rules::placed(words.text("%1$s could not be opened (%2$s).\n%3$s"),
                                {LibraryName, read.error, remedy});
        return;
    }
    // The reader's own text, which it gives in English.
    m_text = words.text(read.error.c_str());
    m_unchangeable = rules::placed(words.text("%1$s could not be read whole (%2$s).\n%3$s"),
                                   {LibraryName, m_text, words.text(RestoreAdvice)});
}
