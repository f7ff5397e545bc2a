#include "OpenFailure.h"

#include "Placed.h"
#include "SystemMessage.h"
#include "Utf16.h"
#include "WriteRefusalAdvice.h"

namespace platform {

std::optional<HoldResult> readOnlyRefusal(const rules::Words& words, const std::string& name)
{
    // Windows refuses to open a read-only file for writing, with the same
    // error as for a folder the user may not write; Wine run by root opens it
    // all the same. Asked first, the attribute tells the two apart. Wine
    // shows a file whose Linux permissions grant no writing as read-only;
    // whose file it is then decides the advice.
    if (const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(name).c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return HoldResult{nullptr, {}, adviceFor(words, examineWriteRefusal(WriteRefusal::Kind::ReadOnly, name))};
    return std::nullopt;
}

HoldResult notOpened(const rules::Words& words, DWORD error, const std::string& name)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {nullptr, rules::placed(words.text("%1$s is in use by another program; the game keeps it loaded while "
                                                  "it runs. Close that program, then save again."),
                                       {name})};
    case ERROR_ACCESS_DENIED:
        // On Windows a game under Program Files: this program asks for no
        // rights of its own and is never redirected to a private copy.
        // Under Wine, the file's Linux permissions.
        return {nullptr, systemMessage(words, error),
                adviceFor(words, examineWriteRefusal(WriteRefusal::Kind::AccessDenied, name))};
    case ERROR_WRITE_PROTECT:
        return {nullptr, rules::placed(words.text("The disk that holds %1$s is write-protected. Remove its write "
                                                  "protection, then save again."),
                                       {name})};
    default:
        return {nullptr,
                rules::placed(words.text("%1$s could not be opened for writing: %2$s"), {name, systemMessage(words, error)})};
    }
}

} // namespace platform
