#include "CommandLine.h"

#include "ExitNotice.h"
#include "GameRunningNotice.h"
#include "GameTitle.h"
#include "MessageBoxes.h"
#include "TextMessageBoxes.h"
#include "VersionInfo.h"

#include <algorithm>

namespace {

const char* const Usage = "Usage: bunkwick [GAME]\n"
                          "Changes the folder in which SH3 keeps its saved games.\n"
                          "\n"
                          "GAME is the game's folder, the one that holds FileManager.dll, or the path of\n"
                          "FileManager.dll itself; without it, Bunkwick works in the current folder.\n"
                          "\n"
                          "  --help     print this help and end\n"
                          "  --version  print the version and end\n";

const std::string Expected = "Give it the game's folder, the one that holds FileManager.dll, or the path of "
                             "FileManager.dll itself, as its only argument; or start it without one from the "
                             "game's folder.";

std::string quoted(const std::vector<std::string>& given)
{
    std::string list;
    for (const std::string& argument : given)
        list += (list.empty() ? "\"" : ", \"") + argument + "\"";
    return list;
}

std::string refusalDetail(const rules::GameArgument& argument)
{
    using Refusal = rules::GameArgument::Refusal;
    switch (argument.refusal) {
    case Refusal::SeveralArguments:
        return "Bunkwick was given " + std::to_string(argument.given.size()) + " arguments: " + quoted(argument.given)
               + ". " + Expected;
    case Refusal::NotFound:
        return "Bunkwick was given " + quoted(argument.given) + ", which names no folder or file. " + Expected;
    case Refusal::OtherFile:
        return "Bunkwick was given " + quoted(argument.given) + ", a file other than FileManager.dll. " + Expected;
    case Refusal::None:
        break;
    }
    return {};
}

} // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments, Services services)
    : m_argument(rules::readGameArgument(arguments, services.pathKind, services.separators))
    , m_services(std::move(services))
{
}

std::optional<std::string> CommandLine::printout() const
{
    using Action = rules::GameArgument::Action;
    if (m_argument.action == Action::PrintHelp)
        return Usage;
    if (m_argument.action != Action::PrintVersion)
        return std::nullopt;
    // A program without a version resource says so, as the About window
    // would, in the printout.
    TextMessageBoxes notes;
    TVersionInfo info(notes, m_services.programFile);
    return notes.text() + "Bunkwick " + info.GetVersionString(3) + "\n";
}

bool CommandLine::gameFolderStillUnknown() const
{
    if (m_argument.action != rules::GameArgument::Action::StayHere || m_services.holdsLibrary("."))
        return false;
    return m_services.ownFolder.empty() || !m_services.holdsLibrary(m_services.ownFolder)
           || !m_services.enterFolder(m_services.ownFolder);
}

bool CommandLine::gameRunningBeforeChoice(MessageBoxes& boxes) const
{
    const std::vector<std::string> titles = m_services.windowTitles();
    if (std::none_of(titles.begin(), titles.end(), rules::isGameTitle))
        return false;
    boxes.error(gameRunningNotice());
    return true;
}

bool CommandLine::enterChosenFolder(const std::optional<std::string>& folder, MessageBoxes& boxes) const
{
    if (folder && m_services.enterFolder(*folder))
        return true;
    if (folder) {
        boxes.error(exitNotice("FileManager.dll not found. "),
                    "Bunkwick could not open the folder \"" + *folder + "\". Make sure you may open it, then start "
                    "Bunkwick again.");
        return false;
    }
    const std::string here = m_services.currentFolder();
    // The program's own folder ends in a separator; the current folder may
    // not.
    const auto sameFolder = [this](std::string one, std::string other) {
        for (std::string* path : {&one, &other})
            while (path->size() > 1 && m_services.separators.find(path->back()) != std::string_view::npos)
                path->pop_back();
        return one == other;
    };
    const std::string own = m_services.ownFolder.empty() || sameFolder(m_services.ownFolder, here)
                                ? std::string()
                                : "and in its own folder:\n" + m_services.ownFolder + "\n\n";
    boxes.error(exitNotice("FileManager.dll not found. "),
                "Bunkwick looked for it in this folder:\n" + here + "\n\n" + own
                    + "No game's folder was chosen. Start Bunkwick again and choose a copy of the game or its "
                      "folder, the one that holds FileManager.dll; or start Bunkwick from that folder.");
    return false;
}

bool CommandLine::enterGameFolder(MessageBoxes& boxes) const
{
    using Action = rules::GameArgument::Action;
    switch (m_argument.action) {
    case Action::StayHere:
    case Action::PrintHelp:
    case Action::PrintVersion:
        return true;
    case Action::EnterFolder:
        if (m_services.enterFolder(m_argument.folder))
            return true;
        boxes.error(exitNotice("FileManager.dll not found. "),
                    "Bunkwick was given \"" + m_argument.given.front() + "\", but could not open the folder \""
                        + m_argument.folder + "\". Make sure you may open it. " + Expected);
        return false;
    case Action::Refuse:
        break;
    }
    boxes.error(exitNotice("FileManager.dll not found. "), refusalDetail(m_argument));
    return false;
}
