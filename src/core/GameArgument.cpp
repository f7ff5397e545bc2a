/*
 * Turns the command line into one action, the first case that fits deciding. The count of
 * arguments and the two options are settled before kindOf is asked about anything on disk. A path
 * is then tried as a folder, and after that as the library's name inside a folder; what is left is
 * refused with a reason.
 */
#include "GameArgument.h"

#include "LibraryName.h"

namespace rules {
namespace {

GameArgument refuse(GameArgument::Refusal refusal, const std::vector<std::string>& given)
{
    GameArgument result;
    result.action = GameArgument::Action::Refuse;
    result.refusal = refusal;
    result.given = given;
    return result;
}

} // namespace

GameArgument readGameArgument(const std::vector<std::string>& arguments,
                              const std::function<PathKind(const std::string&)>& kindOf,
                              std::string_view separators)
{
    GameArgument result;
    if (arguments.empty())
        return result;
    if (arguments.size() > 1)
        return refuse(GameArgument::Refusal::SeveralArguments, arguments);
    result.given = arguments;
    const std::string& path = arguments.front();
    // Options win over the disk: a folder really called "--help" has to be given as "./--help".
    if (path == "--help") {
        result.action = GameArgument::Action::PrintHelp;
        return result;
    }
    if (path == "--version") {
        result.action = GameArgument::Action::PrintVersion;
        return result;
    }
    // An empty argument is never passed to kindOf; it has no library name either and ends as
    // NotFound.
    const PathKind kind = path.empty() ? PathKind::Missing : kindOf(path);
    if (kind == PathKind::Folder) {
        result.action = GameArgument::Action::EnterFolder;
        result.folder = path;
        return result;
    }
    // The library's name only names its folder, so its letter case does not
    // matter, nor whether the library is there: the check in that folder
    // tells the user.
    const std::size_t end = path.find_last_of(separators);
    const std::string_view name = end == std::string::npos ? path : std::string_view(path).substr(end + 1);
    const std::string folder = folderOf(path, separators);
    // The folder is asked about only when the name fits. With '/' as separator,
    // "/games/filemanager.dll" enters "/games/"; if that is no folder, the path is refused below.
    if (isLibraryName(name) && kindOf(folder) == PathKind::Folder) {
        result.action = GameArgument::Action::EnterFolder;
        result.folder = folder;
        return result;
    }
    return refuse(kind == PathKind::File ? GameArgument::Refusal::OtherFile : GameArgument::Refusal::NotFound,
                  arguments);
}

std::string folderOf(const std::string& path, std::string_view separators)
{
    const std::size_t end = path.find_last_of(separators);
    // end + 1 keeps the separator, so "/x" gives "/" and not an empty string.
    return end == std::string::npos ? std::string(".") : path.substr(0, end + 1);
}

} // namespace rules
