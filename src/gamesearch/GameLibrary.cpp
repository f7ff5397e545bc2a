#include "GameLibrary.h"

#include "LibraryName.h"
#include "NameField.h"
#include "SaveFolder.h"

namespace gamesearch {

std::optional<GameCopy> copyAt(const std::string& folder, const SearchSystem& system)
{
    // Only the bytes up to the field's end are read: a library is some
    // megabytes, and a search may meet many.
    const std::optional<std::string> start = system.readFileStart(folder + system.separator + std::string(rules::LibraryName),
                                                                  rules::NameFieldIndex + rules::NameFieldWidth);
    if (!start || !rules::holdsNameField(*start))
        return std::nullopt;
    const std::string name = system.decodeName(rules::readNameField(*start));
    GameCopy copy{folder, "My Documents\\" + name};
    copy.savePlace = saveFolderOfCopy(folder, name, system);
    return copy;
}

} // namespace gamesearch
