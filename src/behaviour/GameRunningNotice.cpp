#include "GameRunningNotice.h"

#include "ExitNotice.h"

std::string gameRunningNotice()
{
    return exitNotice("FileManager.dll cannot be patched while SH3 is running. ");
}
