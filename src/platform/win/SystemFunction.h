#pragma once

#include <string>

#include <windows.h>

namespace platform {

// A function of one of Windows' own libraries, looked up when it is needed:
// a library that only one command needs is then not loaded at every start,
// and a function newer than the oldest Windows the program runs on leaves
// the program startable there. Nothing when the library or the function is
// not there. Only the system folder is searched, never the current folder,
// which is the game's.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = ::GetModuleHandleW(library);
    if (!module)
        module = ::LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
        // A Windows 7 without the update that brought the flag refuses it:
        // the library's whole path in the system folder is as safe.
        wchar_t folder[MAX_PATH];
        const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            module = ::LoadLibraryW((std::wstring(folder, length) + L'\\' + library).c_str());
    }
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

} // namespace platform
