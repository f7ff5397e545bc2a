#include "DefaultProgram.h"

#include "Placed.h"
#include "SystemFunction.h"
#include "Utf16.h"

#include <windows.h>

namespace platform {
namespace {

// What a number ShellExecute answers at or below 32 means for the user.
std::string reasonFor(const rules::Words& words, INT_PTR code)
{
    switch (code) {
    case 0:
    case SE_ERR_OOM:
        return words.text("Windows has run out of memory or resources.");
    case SE_ERR_FNF:
        return words.text("The file was not found in the program's folder.");
    case SE_ERR_PNF:
        return words.text("The file's folder was not found.");
    case ERROR_BAD_FORMAT:
        return words.text("The program that opens the file is no valid Windows program.");
    case SE_ERR_ACCESSDENIED:
        return words.text("Windows denied access to the file.");
    case SE_ERR_SHARE:
        return words.text("Another program holds the file.");
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE:
        return words.text("No program is set to open files of this kind.");
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
        return words.text("The program that opens files of this kind did not take the file.");
    case SE_ERR_DLLNOTFOUND:
        return words.text("A library the program that opens the file needs was not found.");
    default:
        // TRANSLATORS: %1$s is the number Windows answered.
        return rules::placed(words.text("Windows could not open the file (error %1$s)."), {std::to_string(code)});
    }
}

} // namespace

DefaultProgramResult openWithDefaultProgram(const rules::Words& words, const std::string& name, const LateRefusal&)
{
    // The shell's library is loaded for this only when it is first asked.
    using ShellExecuteCall = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    using InitializeCall = HRESULT(WINAPI*)(LPVOID, DWORD);
    static const auto shellExecute = systemFunction<ShellExecuteCall>(L"shell32.dll", "ShellExecuteW");
    static const auto initializeCom = systemFunction<InitializeCall>(L"ole32.dll", "CoInitializeEx");
    if (!shellExecute)
        return {false, words.text("Windows' shell32.dll, which opens files with their programs, could not be loaded.")};
    // Some programs that open a kind of file are shell extensions, which need
    // COM on the calling thread, as ShellExecute's documentation says. It is
    // initialised on the first call and kept: the windows' thread lives as
    // long as the program. Where the thread has COM in another mode already,
    // ShellExecute goes on with that.
    [[maybe_unused]] static const HRESULT com =
        initializeCom ? initializeCom(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE) : E_NOTIMPL;
    // No verb: the file's own default action. The name is taken from the
    // current folder and from nowhere else. ShellExecute has the desktop's
    // answer when it returns: no refusal comes later.
    const std::wstring path = L".\\" + wideFromUtf8(name);
    const auto code =
        reinterpret_cast<INT_PTR>(shellExecute(nullptr, nullptr, path.c_str(), nullptr, nullptr, SW_SHOW));
    if (code > 32)
        return {true, {}};
    return {false, reasonFor(words, code)};
}

} // namespace platform
