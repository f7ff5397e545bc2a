/*
 * Words the running-game box once, so every caller shows the same text.
 */
#include "GameRunningNotice.h"

#include "ExitNotice.h"

std::string gameRunningNotice(const rules::Words& words)
{
    return exitNotice(words, words.text("FileManager.dll cannot be patched while SH3 is running."));
}
