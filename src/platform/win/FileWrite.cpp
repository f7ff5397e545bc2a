#include "FileWrite.h"

#include "ContentComparison.h"
#include "FileHandle.h"
#include "SaveSteps.h"
#include "SystemMessage.h"
#include "Utf16.h"
#include "WriteRefusalAdvice.h"

#include <vector>

namespace platform {
namespace {

using Status = FileWriteResult::Status;

FileWriteResult failed(std::string_view step, DWORD error)
{
    return {Status::Failed, std::string(step) + ": " + systemMessage(error)};
}

// Why the library could not be opened for writing, and what the user can do.
FileWriteResult notOpened(DWORD error, const std::string& name)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {Status::Failed, name + " is in use by another program; the game keeps it loaded while it runs. "
                                       "Close that program, then save again."};
    case ERROR_ACCESS_DENIED:
        // On Windows a game under Program Files: this program asks for no
        // rights of its own and is never redirected to a private copy.
        // Under Wine, the file's Linux permissions.
        return {Status::Failed, adviceFor(examineWriteRefusal(WriteRefusal::Kind::AccessDenied, name))};
    case ERROR_WRITE_PROTECT:
        return {Status::Failed, "The disk that holds " + name
                                    + " is write-protected. Remove its write protection, then save again."};
    default:
        return failed(name + " could not be opened for writing", error);
    }
}

bool isExpected(const rules::ExpectedBytes& expected, std::string_view alsoAccepted, HANDLE file, DWORD& error)
{
    rules::ContentComparison asExpected(expected);
    rules::ContentComparison asAlsoAccepted(rules::ExpectedBytes{alsoAccepted, 0, {}});
    std::vector<char> piece(64 * 1024);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr)) {
            error = ::GetLastError();
            return false;
        }
        if (got == 0)
            break;
        asExpected.compare({piece.data(), got});
        asAlsoAccepted.compare({piece.data(), got});
    }
    error = ERROR_SUCCESS;
    return asExpected.matched() || asAlsoAccepted.matched();
}

// Writes all of `bytes` at `offset`; 0 or the reason.
DWORD writeAt(HANDLE file, std::size_t offset, std::string_view bytes)
{
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        return ::GetLastError();
    while (!bytes.empty()) {
        DWORD put = 0;
        if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr))
            return ::GetLastError();
        if (put == 0)
            return ERROR_WRITE_FAULT;
        bytes.remove_prefix(put);
    }
    return ERROR_SUCCESS;
}

// `touched` tells whether the file may have been changed when the result is
// not Ok.
FileWriteResult writeInPlace(const std::string& name, std::string_view bytes, const ExpectedContent& expectedOnDisk,
                             const std::function<void(SaveStep)>& reached, bool& touched)
{
    // Windows refuses to open a read-only file for writing, with the same
    // error as for a folder the user may not write; Wine run by root opens it
    // all the same. Asked first, the attribute tells the two apart.
    // Wine shows a file whose Linux permissions grant no writing as
    // read-only; whose file it is then decides the advice.
    if (const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(name).c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return {Status::Failed, adviceFor(examineWriteRefusal(WriteRefusal::Kind::ReadOnly, name))};
    // No sharing at all, from the check to the end of the write: while the
    // game has the library loaded, or any program has it open, this open
    // fails, and once it succeeds no other program can open or load it.
    const FileHandle file(::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen())
        return notOpened(::GetLastError(), name);
    reached(SaveStep::Opened);

    const rules::ExpectedBytes expected{expectedOnDisk.content, expectedOnDisk.changedAt, expectedOnDisk.changedBytes};
    DWORD error = ERROR_SUCCESS;
    if (!isExpected(expected, bytes, file.get(), error)) {
        if (error != ERROR_SUCCESS)
            return failed("The file could not be read", error);
        return {Status::ChangedOnDisk, "The file has changed on disk since it was read."};
    }
    reached(SaveStep::Checked);

    // The file holds the expected bytes or already the new ones, so writing
    // the bytes where the two differ makes it the new image. Written in place
    // through this handle, the file keeps its attributes, its security and
    // its hard links, and no second file ever exists. A write inside one
    // sector lands whole or not at all; a wider change could be cut by a
    // power failure, and is refused.
    const rules::ByteRange change = rules::differingRange(expected, bytes);
    if (change.first < change.end) {
        if (expected.size() != bytes.size() || !rules::insideOneSector(change))
            return {Status::Failed, "The change reaches beyond one disk sector and cannot be written safely in place."};
        const std::string_view changed = bytes.substr(change.first, change.end - change.first);
        touched = true;
        if (const DWORD writeError = writeAt(file.get(), change.first, changed); writeError != ERROR_SUCCESS)
            return failed("The file could not be written", writeError);
    }
    reached(SaveStep::Written);
    if (!::FlushFileBuffers(file.get()))
        return failed("The new content is in place, but could not be flushed to disk", ::GetLastError());
    reached(SaveStep::Flushed);
    return {};
}

} // namespace

FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk,
                                    const std::function<void(SaveStep)>& reached)
{
    bool touched = false;
    FileWriteResult result = writeInPlace(name, bytes, expectedOnDisk, reached, touched);
    if (result.status != Status::Ok)
        result.unchanged = !touched;
    return result;
}

FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk)
{
    return replaceFileContents(name, bytes, expectedOnDisk, [](SaveStep) {});
}

} // namespace platform
