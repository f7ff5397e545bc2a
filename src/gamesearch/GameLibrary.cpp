#include "GameLibrary.h"

#include "LibraryName.h"
#include "NameField.h"
#include "Placed.h"
#include "SaveFolder.h"

namespace gamesearch {

std::optional<GameCopy> copyAt(const std::string& folder, const SearchSystem& system, const std::string& prefix)
{
    // Only the bytes up to the field's end are read: a library is some
    // megabytes, and a search may meet many.
    const std::optional<std::string> start = system.readFileStart(folder + system.separator + std::string(rules::LibraryName),
                                                                  rules::NameFieldIndex + rules::NameFieldWidth);
    if (!start || !rules::holdsNameField(*start))
        return std::nullopt;
    const std::string name = system.decodeName(rules::readNameField(*start));
    // TRANSLATORS: %1$s is a save folder's name. "My Documents" is the
    // folder as Windows in your language names it.
    GameCopy copy{folder, rules::placed(system.words.text("My Documents\\%1$s"), {name})};
    if (!prefix.empty())
        copy.savePlace = prefixSaveFolder(prefix, name, system);
    if (!copy.savePlace)
        copy.savePlace = saveFolderOfCopy(folder, name, system);
    return copy;
}

} // namespace gamesearch
