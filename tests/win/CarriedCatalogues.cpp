// Lists the catalogues a program carries: the names of its RCDATA resources
// that begin with CATALOGUE_, one a line, and each one's size in bytes.
// Usage: carried-catalogues PROGRAM
#include <cstdio>
#include <cwchar>
#include <windows.h>

namespace {

BOOL CALLBACK listed(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR)
{
    if (IS_INTRESOURCE(name) || std::wcsncmp(name, L"CATALOGUE_", 10) != 0)
        return TRUE;
    HRSRC found = ::FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    std::printf("%ls %lu\n", name, found ? ::SizeofResource(module, found) : 0ul);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: carried-catalogues PROGRAM\n", stderr);
        return 2;
    }
    HMODULE program = ::LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program) {
        std::fprintf(stderr, "%ls could not be read: error %lu\n", argv[1], ::GetLastError());
        return 1;
    }
    // A program without an RCDATA resource has nothing to list.
    ::EnumResourceNamesW(program, MAKEINTRESOURCEW(10), listed, 0);
    return 0;
}
