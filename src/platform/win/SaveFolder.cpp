#include "SaveFolder.h"

#include "SystemFunction.h"
#include "Utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace platform {

std::optional<std::string> saveFolderPath(const std::string&, const std::string& name)
{
    // The folder as the user has it now, also when moved to another drive;
    // never made here. The shell's libraries are loaded for this only when
    // the path is asked for.
    using KnownFolderCall = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
    using FreeCall = void(WINAPI*)(LPVOID);
    static const auto knownFolderPath = systemFunction<KnownFolderCall>(L"shell32.dll", "SHGetKnownFolderPath");
    static const auto freeMemory = systemFunction<FreeCall>(L"ole32.dll", "CoTaskMemFree");
    if (!knownFolderPath || !freeMemory)
        return std::nullopt;
    PWSTR documents = nullptr;
    const HRESULT result = knownFolderPath(FOLDERID_Documents, KF_FLAG_DONT_VERIFY, nullptr, &documents);
    std::optional<std::string> path;
    if (SUCCEEDED(result) && documents)
        path = utf8From(documents) + '\\' + name;
    freeMemory(documents);
    return path;
}

} // namespace platform
