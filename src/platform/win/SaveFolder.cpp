#include "SaveFolder.h"

#include "Utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace platform {

std::optional<std::string> saveFolderPath(const std::string&, const std::string& name)
{
    // The folder as the user has it now, also when moved to another drive;
    // never made here.
    PWSTR documents = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DONT_VERIFY, nullptr, &documents);
    std::optional<std::string> path;
    if (SUCCEEDED(result) && documents)
        path = utf8From(documents) + '\\' + name;
    ::CoTaskMemFree(documents);
    return path;
}

} // namespace platform
