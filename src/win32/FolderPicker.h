#pragma once

#include "Words.h"

#include <windows.h>

#include <optional>
#include <string>

struct FolderPick {
    // Nothing when the user cancelled, or the picker could not be shown.
    std::optional<std::string> folder;
    // Why the picker could not be shown, in the user's terms; empty otherwise.
    std::string failure;
};

// Windows' own folder picker, modal over `owner`, with the title given
// (UTF-8). Answers the folder as Windows writes its path, and a failure in
// the player's `words`.
FolderPick pickFolder(HWND owner, const std::string& title, const rules::Words& words);
