#include "FolderPicker.h"

#include "ComObject.h"
#include "Placed.h"
#include "SystemFunction.h"
#include "SystemMessage.h"
#include "Utf16.h"

#include <shobjidl.h>

namespace {

using platform::ComObject;
using platform::systemFunction;
using platform::systemMessage;
using platform::utf8From;
using platform::wideFromUtf8;

// `sentence` is one of the sentences below, its placeholder Windows' own
// words on what went wrong.
FolderPick failed(const rules::Words& words, const char* sentence, HRESULT result)
{
    return {std::nullopt, rules::placed(words.text(sentence), {systemMessage(words, static_cast<DWORD>(result))})};
}

} // namespace

FolderPick pickFolder(HWND owner, const std::string& title, const rules::Words& words)
{
    // COM's library is loaded for this only when the picker is first asked.
    using InitializeCall = HRESULT(WINAPI*)(LPVOID, DWORD);
    using CreateCall = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    using FreeCall = void(WINAPI*)(LPVOID);
    static const auto initializeCom = systemFunction<InitializeCall>(L"ole32.dll", "CoInitializeEx");
    static const auto createInstance = systemFunction<CreateCall>(L"ole32.dll", "CoCreateInstance");
    static const auto freeMemory = systemFunction<FreeCall>(L"ole32.dll", "CoTaskMemFree");
    if (!initializeCom || !createInstance || !freeMemory)
        return {std::nullopt, words.text("Windows' ole32.dll, which shows the folder picker, could not be loaded. "
                                         "Start Bunkwick from the game's folder instead.")};
    // The picker is a COM object of the windows' thread, which lives as long
    // as the program: COM is initialised on the first call and kept. Where
    // the thread has COM in another mode already, the picker goes on with
    // that.
    [[maybe_unused]] static const HRESULT com =
        initializeCom(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    ComObject<IFileOpenDialog> dialog;
    HRESULT result = createInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                    reinterpret_cast<void**>(dialog.out()));
    if (FAILED(result))
        // TRANSLATORS: %1$s is Windows' own words on what went wrong.
        return failed(words,
                      rules::untranslated("Windows could not make its folder picker (%1$s). Start Bunkwick from the "
                                          "game's folder instead."),
                      result);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(wideFromUtf8(title).c_str());
    result = dialog->Show(owner);
    if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return {};
    if (FAILED(result))
        // TRANSLATORS: %1$s is Windows' own words on what went wrong.
        return failed(words,
                      rules::untranslated("Windows could not show its folder picker (%1$s). Start Bunkwick from the "
                                          "game's folder instead."),
                      result);
    ComObject<IShellItem> item;
    result = dialog->GetResult(item.out());
    if (FAILED(result))
        // TRANSLATORS: %1$s is Windows' own words on what went wrong.
        return failed(words,
                      rules::untranslated("Windows could not say which folder was picked (%1$s). Start Bunkwick from "
                                          "the game's folder instead."),
                      result);
    PWSTR path = nullptr;
    result = item->GetDisplayName(SIGDN_FILESYSPATH, &path);
    if (FAILED(result))
        // TRANSLATORS: %1$s is Windows' own words on what went wrong.
        return failed(words,
                      rules::untranslated("Windows could not say where the folder picked lies (%1$s). Start Bunkwick "
                                          "from the game's folder instead."),
                      result);
    FolderPick picked{utf8From(path), {}};
    freeMemory(path);
    return picked;
}
