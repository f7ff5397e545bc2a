#include "LibraryInFolder.h"

#include "DirectoryWalk.h"
#include "LibraryName.h"
#include "PathOnDisk.h"

bool folderHoldsLibrary(const std::string& folder)
{
    const bool endsInSeparator = !folder.empty() && platform::PathSeparators.find(folder.back()) != std::string::npos;
    const std::string name(rules::LibraryName);
    const std::string path = endsInSeparator ? folder + name : folder + platform::PathSeparators.front() + name;
    if (platform::pathKind(path) == rules::PathKind::File)
        return true;
    bool found = false;
    platform::walkDirectory(folder, [&found](rules::FindRecord&& entry) {
        found = found || ((entry.attributes & rules::Directory) == 0 && rules::isLibraryName(entry.name));
    });
    return found;
}
