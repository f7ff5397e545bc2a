/*
 * Finds a function in a library loaded by its full path in the system folder; the library is never
 * freed here, so the pointer stays usable.
 */
#include "SystemFunction.h"

#include <string>

namespace platform {

FARPROC systemProcedure(const wchar_t* library, const char* name)
{
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const HMODULE module = ::LoadLibraryW((std::wstring(folder, length) + L'\\' + library).c_str());
    return module ? ::GetProcAddress(module, name) : nullptr;
}

} // namespace platform
