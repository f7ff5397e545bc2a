#include "LibraryCheck.h"

#include "DirectoryWalk.h"
#include "FileSearch.h"
#include "LibraryInFolder.h"
#include "LibraryName.h"
#include "NameField.h"

namespace {

const std::string LibraryName(rules::LibraryName);
const std::string RestoreAdvice = "Restore the game's own FileManager.dll, then start Bunkwick again.";

// A library that is listed but cannot be opened: no right to read it, or,
// on Windows, another program holds it and shares it with nobody.
const std::string NotOpenedRemedy =
    "Close any program that holds " + LibraryName + ", make sure you may read it, then start Bunkwick again.";

// The writer's own words, where it has any, after what the user reads first.
std::string withSystemsDetail(std::string advice, const std::string& detail)
{
    return detail.empty() ? advice : advice + "\n\n(" + detail + ")";
}

std::string tooShortDetail(const std::string& image)
{
    return "It holds " + std::to_string(image.size()) + " bytes; the game's own library holds the name at byte "
           + std::to_string(rules::NameFieldIndex) + ". " + RestoreAdvice;
}

} // namespace

LibraryCheck::LibraryCheck(const std::string& folder, const ReadFile& readFile)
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
        missing(folder, otherCase);
        return;
    }
    platform::FileReadResult read = readFile(pathInFolder(folder, LibraryName));
    if (read.status != platform::FileReadResult::Status::Ok) {
        notRead(read);
        return;
    }
    m_image = std::move(read.bytes);
    if (rules::holdsNameField(m_image))
        return;
    m_outcome = Outcome::TooShort;
    m_kind = MessageBoxes::Kind::Warning;
    m_text = LibraryName + " is too short to hold the save-folder name.";
    m_detail = tooShortDetail(m_image);
    m_unchangeable = m_text + "\n" + m_detail;
}

// Where the library was looked for, the folder on a line of its own so that
// a box breaks no line inside it, and what to do.
void LibraryCheck::missing(const std::string& folder, const std::string& otherCase)
{
    m_outcome = Outcome::Missing;
    m_text = LibraryName + " not found.";
    m_detail = "Bunkwick looked for it in this folder:\n" + folder + "\n\n";
    if (otherCase.empty())
        m_detail += "Start Bunkwick from the game's folder, the one that holds FileManager.dll.";
    else
        m_detail += "That folder holds " + otherCase + ", whose name differs only in letter case: the library must "
                    "be named FileManager.dll, as the game installs it. Rename the file to FileManager.dll, then "
                    "start Bunkwick again.";
}

void LibraryCheck::notRead(const platform::FileReadResult& read)
{
    m_outcome = Outcome::NotRead;
    if (read.status == platform::FileReadResult::Status::OpenFailed) {
        // It was listed a moment ago: the system's reason tells why it is
        // "not found" all the same.
        m_text = LibraryName + " not found.";
        m_detail = withSystemsDetail("It is in this folder, but could not be opened. " + NotOpenedRemedy, read.error);
        m_unchangeable = LibraryName + " could not be opened" + (read.error.empty() ? "" : " (" + read.error + ")")
                         + ".\n" + NotOpenedRemedy;
        return;
    }
    m_text = read.error;
    m_unchangeable = LibraryName + " could not be read whole (" + read.error + ").\n" + RestoreAdvice;
}
