#include "FileRead.h"

#include "FileHandle.h"
#include "LongPath.h"
#include "SystemMessage.h"
#include "Words.h"

#include <algorithm>

namespace platform {

FileReadResult readWholeFile(const std::string& name)
{
    // Every failed or short read is reported with the text file streams give
    // it on Windows; the boxes show it in the player's words.
    constexpr const char* streamReadError = rules::untranslated("Stream read error");
    const FileHandle file(::CreateFileW(widePath(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen())
        return {FileReadResult::Status::OpenFailed, {}, systemMessage(rules::englishWords(), ::GetLastError())};
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size))
        return {FileReadResult::Status::ReadFailed, {}, streamReadError};
    FileReadResult result;
    result.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - done, 1u << 30));
        if (!::ReadFile(file.get(), result.bytes.data() + done, wanted, &got, nullptr) || got == 0)
            return {FileReadResult::Status::ReadFailed, {}, streamReadError};
        done += got;
    }
    return result;
}

std::optional<std::string> readFileStart(const std::string& name, std::size_t limit)
{
    // A folder does not open without backup semantics; a device or a pipe
    // opens, but is no file on a disk.
    const FileHandle file(::CreateFileW(widePath(name).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.isOpen() || ::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.get(), &size))
        return std::nullopt;
    std::string bytes(std::min<std::size_t>(limit, static_cast<std::size_t>(size.QuadPart)), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::ReadFile(file.get(), bytes.data() + done, wanted, &got, nullptr))
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

} // namespace platform
