#pragma once

#include <windows.h>

namespace platform {

// A function of one of Windows' own libraries, looked up when it is needed:
// a library that only one command needs is then not loaded at every start,
// and a function newer than the oldest Windows the program runs on leaves
// the program startable there. Nothing when the library or the function is
// not there.
//
// The library is always named by its whole path in the system folder. A
// bare name would be looked for in the program's own folder first, which
// may hold anything its user downloaded beside it, and asking for a library
// already in the process by its name hands back whichever copy came first,
// from whatever folder.
FARPROC systemProcedure(const wchar_t* library, const char* name);

template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(systemProcedure(library, name)));
}

} // namespace platform
