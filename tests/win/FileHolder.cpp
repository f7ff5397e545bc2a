// Holds a file the way another program would while the test tries to save
// it: open without sharing, open sharing everything, or loaded as a library
// as the running game has its library.
// Usage: file-holder exclusive|sharing|loaded FILE
#include "WaitForInput.h"

#include <cstring>
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const char* how = argv[1];
    const char* file = argv[2];
    bool held = false;
    if (std::strcmp(how, "loaded") == 0) {
        held = ::LoadLibraryA(file) != nullptr;
    } else {
        const DWORD sharing =
            std::strcmp(how, "sharing") == 0 ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0;
        held = ::CreateFileA(file, GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
               != INVALID_HANDLE_VALUE;
    }
    if (!held) {
        std::printf("failed %lu\n", ::GetLastError());
        return 1;
    }
    reportAndWait("held");
    return 0;
}
