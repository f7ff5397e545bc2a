#include "OpenFailure.h"

#include "SystemMessage.h"

namespace platform {

std::optional<std::string> readOnlyRefusal(const std::string& name)
{
    // Windows refuses to open a read-only file for writing, with the same
    // error as for a folder the user may not write; Wine run by root opens it
    // all the same. Asked first, the attribute tells the two apart.
    if (const DWORD attributes = ::GetFileAttributesA(name.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return "The file is read-only. Clear \"Read-only\" in its Properties, then save again.";
    return std::nullopt;
}

std::string notOpened(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "The file is in use by another program; the game keeps it loaded while it runs. "
               "Close that program, then save again.";
    case ERROR_ACCESS_DENIED:
        // A game under Program Files: this program asks for no rights of its
        // own and is never redirected to a private copy.
        return "Windows does not let this program write in the game's folder. "
               "Start Bunkwick with \"Run as administrator\", then save again.";
    case ERROR_WRITE_PROTECT:
        return "The disk is write-protected. Remove its write protection, then save again.";
    default:
        return "The file could not be opened for writing: " + systemMessage(error);
    }
}

} // namespace platform
