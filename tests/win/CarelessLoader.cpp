// A program as careless as many: it loads version.dll by its bare name, which
// Windows looks for in the program's own folder first, and calls it once.
// Ends with 0 when the call was made.
#include <windows.h>

#include <string>

int main()
{
    const HMODULE version = ::LoadLibraryW(L"version.dll");
    if (!version)
        return 2;
    using SizeCall = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
    // Through the type that converts to any other without a warning.
    const auto size = reinterpret_cast<SizeCall>(
        reinterpret_cast<void (*)()>(::GetProcAddress(version, "GetFileVersionInfoSizeW")));
    if (!size)
        return 3;
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    DWORD ignored = 0;
    size(self.c_str(), &ignored);
    return 0;
}
