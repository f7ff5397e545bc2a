#include "HeldFile.h"

#include "ExclusiveFile.h"
#include "OpenFailure.h"

#include <windows.h>

namespace platform {

HoldResult holdFile(const rules::Words& words, const std::string& name)
{
    if (std::optional<HoldResult> readOnly = readOnlyRefusal(words, name))
        return std::move(*readOnly);
    // No sharing at all, from the check to the end of the write: while the
    // game has the library loaded, or any program has it open, this open
    // fails, and once it succeeds no other program can open or load it.
    const HANDLE handle = ::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return notOpened(words, ::GetLastError(), name);
    return {std::make_unique<ExclusiveFile>(words, handle), {}};
}

} // namespace platform
