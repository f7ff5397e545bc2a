/*
 * Turns the program's arguments into a text to print, a current folder to work in, or an error box
 * after which the program ends. The constructor reads the arguments once, and the other methods
 * act on that result through the injected services. A start runs through printout, enterGameFolder
 * and gameFolderStillUnknown; while the folder is still unknown, gameRunningBeforeChoice and
 * enterChosenFolder follow. The methods are const, yet they share one state outside the object:
 * enterFolder changes the process's current folder, which the later steps look in.
 */
#include "CommandLine.h"

#include "ExitNotice.h"
#include "GameRunningNotice.h"
#include "GameTitle.h"
#include "MessageBoxes.h"
#include "Placed.h"
#include "TextMessageBoxes.h"
#include "VersionInfo.h"

#include <algorithm>

namespace {

// TRANSLATORS: the help that --help prints in a terminal. Keep the lines
// under 80 characters, and keep "bunkwick", "GAME" and the options as they
// are.
const char* const Usage = rules::untranslated("Usage: bunkwick [GAME]\n"
                                              "Changes the folder in which SH3 keeps its saved games.\n"
                                              "\n"
                                              "GAME is the game's folder, the one that holds FileManager.dll, or the "
                                              "path of\n"
                                              "FileManager.dll itself; without it, Bunkwick works in the current "
                                              "folder.\n"
                                              "\n"
                                              "  --help     print this help and end\n"
                                              "  --version  print the version and end\n");

// Advice that ends each box about a bad argument. It goes in as a placeholder's value, so it is
// looked up with words.text on its own before rules::placed gets it.
const char* const Expected = rules::untranslated("Give it the game's folder, the one that holds FileManager.dll, or "
                                                 "the path of FileManager.dll itself, as its only argument; or start "
                                                 "it without one from the game's folder.");

// The headline shared by all the boxes here about the library's folder; the detail under it tells
// the cases apart.
std::string notFoundNotice(const rules::Words& words)
{
    return exitNotice(words, rules::placed(words.text("%1$s not found."), {"FileManager.dll"}));
}

// Lists the arguments in quotes, as they were given: a and b c become "a", "b c". Quotes inside an
// argument are not escaped, as the list is only shown.
std::string quoted(const std::vector<std::string>& given)
{
    std::string list;
    // An empty list means the first argument: even an empty one adds its two quotes, so each later
    // one gets the comma.
    for (const std::string& argument : given)
        list += (list.empty() ? "\"" : ", \"") + argument + "\"";
    return list;
}

std::string refusalDetail(const rules::Words& words, const rules::GameArgument& argument)
{
    using Refusal = rules::GameArgument::Refusal;
    switch (argument.refusal) {
    case Refusal::SeveralArguments:
        // TRANSLATORS: %1$s is how many arguments, %2$s the arguments in
        // quotes; a sentence of advice follows.
        return rules::placed(words.plural("Bunkwick was given %1$s argument: %2$s. %3$s",
                                          "Bunkwick was given %1$s arguments: %2$s. %3$s", argument.given.size()),
                             {std::to_string(argument.given.size()), quoted(argument.given), words.text(Expected)});
    case Refusal::NotFound:
        return rules::placed(words.text("Bunkwick was given %1$s, which names no folder or file. %2$s"),
                             {quoted(argument.given), words.text(Expected)});
    case Refusal::OtherFile:
        return rules::placed(words.text("Bunkwick was given %1$s, a file other than FileManager.dll. %2$s"),
                             {quoted(argument.given), words.text(Expected)});
    // Gives an empty detail; enterGameFolder asks for one only when the action is Refuse.
    case Refusal::None:
        break;
    }
    return {};
}

} // namespace

// The argument is read from `services` before they are moved from. Members are initialised in the
// order the class declares them, so m_argument must stay declared ahead of m_services.
CommandLine::CommandLine(const std::vector<std::string>& arguments, Services services)
    : m_argument(rules::readGameArgument(arguments, services.pathKind, services.separators))
    , m_services(std::move(services))
{
}

std::optional<std::string> CommandLine::printout() const
{
    using Action = rules::GameArgument::Action;
    if (m_argument.action == Action::PrintHelp)
        return m_services.words.text(Usage);
    if (m_argument.action != Action::PrintVersion)
        return std::nullopt;
    // A program without a version resource says so, as the About window
    // would, in the printout.
    TextMessageBoxes notes(m_services.words);
    TVersionInfo info(notes, m_services.programFile);
    return notes.text() + "Bunkwick " + info.GetVersionString(3) + "\n";
}

bool CommandLine::gameFolderStillUnknown() const
{
    // A folder given on the command line counts as known even when it lacks the library. "." is
    // the folder current at the time of the call.
    if (m_argument.action != rules::GameArgument::Action::StayHere || m_services.holdsLibrary("."))
        return false;
    // The order matters: the own folder is entered only once it is known to hold the library, and
    // failing to enter it leaves the folder unknown.
    return m_services.ownFolder.empty() || !m_services.holdsLibrary(m_services.ownFolder)
           || !m_services.enterFolder(m_services.ownFolder);
}

bool CommandLine::gameRunningBeforeChoice(MessageBoxes& boxes) const
{
    // Kept in a local because the service returns a new vector at each call, and both iterators
    // must come from the same one.
    const std::vector<std::string> titles = m_services.windowTitles();
    if (std::none_of(titles.begin(), titles.end(), rules::isGameTitle))
        return false;
    boxes.error(gameRunningNotice(m_services.words));
    return true;
}

bool CommandLine::enterChosenFolder(const std::optional<std::string>& folder, MessageBoxes& boxes) const
{
    if (folder && m_services.enterFolder(*folder))
        return true;
    const rules::Words& words = m_services.words;
    // A folder that is set here is one that enterFolder has just failed on.
    if (folder) {
        boxes.error(notFoundNotice(words),
                    rules::placed(words.text("Bunkwick could not open the folder \"%1$s\". Make sure you may open it, "
                                             "then start Bunkwick again."),
                                  {*folder}));
        return false;
    }
    const std::string here = m_services.currentFolder();
    // The program's own folder ends in a separator; the current folder may
    // not.
    const auto sameFolder = [this](std::string one, std::string other) {
        // The loop goes over pointers so that it trims the lambda's own copies. With "/" as a
        // separator, "/opt/bw/" and "/opt/bw" compare equal, and the box names that folder once.
        // The size check keeps a bare "/" from becoming empty.
        for (std::string* path : {&one, &other})
            while (path->size() > 1 && m_services.separators.find(path->back()) != std::string_view::npos)
                path->pop_back();
        return one == other;
    };
    // TRANSLATORS: %1$s is a folder, on a line of its own.
    const std::string detail =
        m_services.ownFolder.empty() || sameFolder(m_services.ownFolder, here)
            ? rules::placed(words.text("Bunkwick looked for it in this folder:\n%1$s\n\nNo game's folder was chosen. "
                                       "Start Bunkwick again and choose a copy of the game or its folder, the one "
                                       "that holds FileManager.dll; or start Bunkwick from that folder."),
                            {here})
            // TRANSLATORS: %1$s is the current folder, %2$s Bunkwick's own
            // folder, each on a line of its own.
            : rules::placed(words.text("Bunkwick looked for it in this folder:\n%1$s\n\nand in its own "
                                       "folder:\n%2$s\n\nNo game's folder was chosen. Start Bunkwick again and "
                                       "choose a copy of the game or its folder, the one that holds FileManager.dll; "
                                       "or start Bunkwick from that folder."),
                            {here, m_services.ownFolder});
    boxes.error(notFoundNotice(words), detail);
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
    // Both texts are shown since they can differ: the argument may be the library's path, while
    // the folder is the one holding it. given.front() requires at least one argument with this
    // action.
    case Action::EnterFolder:
        if (m_services.enterFolder(m_argument.folder))
            return true;
        // TRANSLATORS: %1$s is what Bunkwick was given, %2$s the folder it
        // names; a sentence of advice follows.
        boxes.error(notFoundNotice(m_services.words),
                    rules::placed(m_services.words.text("Bunkwick was given \"%1$s\", but could not open the folder "
                                                        "\"%2$s\". Make sure you may open it. %3$s"),
                                  {m_argument.given.front(), m_argument.folder, m_services.words.text(Expected)}));
        return false;
    // Leaves the switch for the box below, whose detail depends on the kind of refusal.
    case Action::Refuse:
        break;
    }
    boxes.error(notFoundNotice(m_services.words), refusalDetail(m_services.words, m_argument));
    return false;
}
