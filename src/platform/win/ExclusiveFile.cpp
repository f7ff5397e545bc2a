/*
 * Reads, writes and flushes through the one handle the object owns. Each transfer answers with the
 * bytes moved and a reason, which is empty on success. One call may move less than was asked, so
 * the count must be checked.
 */
#include "ExclusiveFile.h"

#include "SystemMessage.h"

#include <algorithm>

namespace platform {

HeldFile::Transfer ExclusiveFile::read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    const auto asked = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    if (!::ReadFile(m_file.get(), buffer, asked, &got, nullptr))
        return {0, systemMessage(m_words, ::GetLastError())};
    // At the end of the file this is 0 with no reason, unlike a failure.
    return {got, {}};
}

HeldFile::Transfer ExclusiveFile::writeAt(std::size_t offset, std::string_view bytes)
{
    // Read and write share the handle's position: a read after this goes on behind the bytes
    // written.
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(m_file.get(), position, nullptr, FILE_BEGIN))
        return {0, systemMessage(m_words, ::GetLastError())};
    DWORD put = 0;
    const auto offered = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
    if (!::WriteFile(m_file.get(), bytes.data(), offered, &put, nullptr))
        return {0, systemMessage(m_words, ::GetLastError())};
    // Taking nothing without a reason would have the caller offer the same
    // bytes forever.
    if (put == 0)
        return {0, systemMessage(m_words, ERROR_WRITE_FAULT)};
    return {put, {}};
}

std::string ExclusiveFile::flush()
{
    return ::FlushFileBuffers(m_file.get()) ? std::string() : systemMessage(m_words, ::GetLastError());
}

} // namespace platform
