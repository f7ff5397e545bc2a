#include "LibraryInFolder.h"

#include "DirectoryWalk.h"
#include "PathOnDisk.h"
#include "Trimming.h"

namespace {

const std::string LibraryName = "FileManager.dll";

} // namespace

bool folderHoldsLibrary(const std::string& folder)
{
    const bool endsInSeparator = !folder.empty() && platform::PathSeparators.find(folder.back()) != std::string::npos;
    const std::string path = endsInSeparator ? folder + LibraryName
                                             : folder + platform::PathSeparators.front() + LibraryName;
    if (platform::pathKind(path) == rules::PathKind::File)
        return true;
    const std::string wanted = rules::upperAscii(LibraryName);
    bool found = false;
    platform::walkDirectory(folder, [&found, &wanted](rules::FindRecord&& entry) {
        found = found || ((entry.attributes & rules::Directory) == 0 && rules::upperAscii(entry.name) == wanted);
    });
    return found;
}
