// A library named version.dll, as anyone might leave beside a program: it
// passes every call on to the system's own copy and writes down, in a log
// beside itself, which module each call came from.
#include <windows.h>

#include <string>

namespace {

// Set by DllMain before the first record. While it is null, modulePath would name the running
// executable, and the log would land beside that instead of beside this library.
HMODULE ownModule = nullptr;

std::wstring modulePath(HMODULE module)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L"(unknown)";
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // A path that does not fit is cut and the buffer's full size returned, so a length equal
        // to the size means trying again with twice the room: 260, then 520, then 1040 characters.
        path.resize(path.size() * 2);
    }
}

// Appends one line, the call's name, a tab and the module's path, as UTF-8. The name is widened
// character by character, which is right only for ASCII names such as those given here.
void record(const char* what, const std::wstring& module)
{
    const std::wstring line = std::wstring(what, what + std::char_traits<char>::length(what)) + L'\t' + module + L'\n';
    // The first conversion only measures. The length is passed explicitly, so no terminating zero
    // is counted or written to the log.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr,
                          nullptr);
    // Append access puts each line at the end of the file, and OPEN_ALWAYS creates the log on
    // first use. It is opened and closed for every line, so what was recorded stays readable if
    // the process ends abruptly.
    const HANDLE log = ::CreateFileW((modulePath(ownModule) + L".log").c_str(), FILE_APPEND_DATA,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                     nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(log, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(log);
}

// The module whose code holds the address a call returns to.
std::wstring callerOf(void* returnAddress)
{
    HMODULE module = nullptr;
    // The address stands in place of a module name. The reference count is left alone, so there is
    // no handle to free afterwards.
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCWSTR>(returnAddress), &module))
        return L"(unknown)";
    return modulePath(module);
}

FARPROC systemCall(const char* name)
{
    // Loaded once, at the first call passed on. The full path matters: the bare name version.dll
    // could lead back to this library, which would then call itself.
    static const HMODULE system = [] {
        wchar_t folder[MAX_PATH];
        const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
        return ::LoadLibraryW((std::wstring(folder, length) + L"\\version.dll").c_str());
    }();
    return system ? ::GetProcAddress(system, name) : nullptr;
}

template <typename Result, typename... Arguments>
Result passOn(const char* name, void* returnAddress, Arguments... arguments)
{
    // Recorded before the system's function is looked up, so a call leaves its line even when it
    // cannot be passed on.
    record(name, callerOf(returnAddress));
    using Call = Result(WINAPI*)(Arguments...);
    const auto call = reinterpret_cast<Call>(reinterpret_cast<void*>(systemCall(name)));
    if (!call) {
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        return Result{};
    }
    return call(arguments...);
}

} // namespace

// The return address must be taken here, in the exported function itself; inside passOn it could
// point into this library. The prefix keeps the definitions apart from those windows.h declares,
// while #name keeps the real name for the log and the lookup.
#define PASS_ON(Result, name, parameters, ...)                                                                         \
    extern "C" Result WINAPI planted##name parameters                                                                 \
    {                                                                                                                  \
        return passOn<Result>(#name, __builtin_return_address(0), __VA_ARGS__);                                       \
    }

PASS_ON(BOOL, GetFileVersionInfoA, (LPCSTR f, DWORD h, DWORD l, LPVOID d), f, h, l, d)
PASS_ON(BOOL, GetFileVersionInfoW, (LPCWSTR f, DWORD h, DWORD l, LPVOID d), f, h, l, d)
PASS_ON(BOOL, GetFileVersionInfoExA, (DWORD x, LPCSTR f, DWORD h, DWORD l, LPVOID d), x, f, h, l, d)
PASS_ON(BOOL, GetFileVersionInfoExW, (DWORD x, LPCWSTR f, DWORD h, DWORD l, LPVOID d), x, f, h, l, d)
PASS_ON(DWORD, GetFileVersionInfoSizeA, (LPCSTR f, LPDWORD h), f, h)
PASS_ON(DWORD, GetFileVersionInfoSizeW, (LPCWSTR f, LPDWORD h), f, h)
PASS_ON(DWORD, GetFileVersionInfoSizeExA, (DWORD x, LPCSTR f, LPDWORD h), x, f, h)
PASS_ON(DWORD, GetFileVersionInfoSizeExW, (DWORD x, LPCWSTR f, LPDWORD h), x, f, h)
PASS_ON(DWORD, VerFindFileA, (DWORD x, LPCSTR f, LPCSTR w, LPCSTR a, LPSTR c, PUINT cl, LPSTR d, PUINT dl), x, f, w,
        a, c, cl, d, dl)
PASS_ON(DWORD, VerFindFileW, (DWORD x, LPCWSTR f, LPCWSTR w, LPCWSTR a, LPWSTR c, PUINT cl, LPWSTR d, PUINT dl), x,
        f, w, a, c, cl, d, dl)
PASS_ON(DWORD, VerInstallFileA,
        (DWORD x, LPCSTR s, LPCSTR d, LPCSTR sd, LPCSTR dd, LPCSTR cd, LPSTR t, PUINT tl), x, s, d, sd, dd, cd, t, tl)
PASS_ON(DWORD, VerInstallFileW,
        (DWORD x, LPCWSTR s, LPCWSTR d, LPCWSTR sd, LPCWSTR dd, LPCWSTR cd, LPWSTR t, PUINT tl), x, s, d, sd, dd, cd,
        t, tl)
PASS_ON(DWORD, VerLanguageNameA, (DWORD l, LPSTR n, DWORD s), l, n, s)
PASS_ON(DWORD, VerLanguageNameW, (DWORD l, LPWSTR n, DWORD s), l, n, s)
PASS_ON(BOOL, VerQueryValueA, (LPCVOID b, LPCSTR p, LPVOID* v, PUINT l), b, p, v, l)
PASS_ON(BOOL, VerQueryValueW, (LPCVOID b, LPCWSTR p, LPVOID* v, PUINT l), b, p, v, l)

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // Must come before record, which builds the log's path from it.
        ownModule = instance;
        // Loaded at all: the test's proof that the planted copy was in reach.
        record("loaded into", modulePath(nullptr));
    }
    return TRUE;
}
