#include "ReplaceFileContents.h"

#include "ContentComparison.h"
#include "Placed.h"
#include "SaveSteps.h"

#include <algorithm>
#include <vector>

namespace save {
namespace {

using Status = FileWriteResult::Status;

// What the file held when it was checked.
enum class OnDisk { Expected, NewBytes, Other, Unreadable };

struct Check {
    OnDisk onDisk;
    std::string failure; // when Unreadable
};

// Whether the file holds exactly `expected` or exactly `bytes`, read in
// pieces so that checking a large library costs no copy of it, and always to
// the end: a file that grew meanwhile does not pass for the same. Read
// through the held file, as opening it once more would let it go.
Check check(platform::HeldFile& file, const rules::ExpectedBytes& expected, std::string_view bytes)
{
    rules::ContentComparison asExpected(expected);
    rules::ContentComparison asNew{rules::ExpectedBytes(bytes)};
    std::vector<char> piece(64 * 1024);
    for (;;) {
        const platform::HeldFile::Transfer got = file.read(piece.data(), piece.size());
        if (!got.failure.empty())
            return {OnDisk::Unreadable, got.failure};
        if (got.bytes == 0)
            break;
        const std::string_view read(piece.data(), got.bytes);
        asExpected.compare(read);
        asNew.compare(read);
    }
    // Where the two are the same, nothing is left to write.
    if (asNew.matched())
        return {OnDisk::NewBytes, {}};
    return {asExpected.matched() ? OnDisk::Expected : OnDisk::Other, {}};
}

// Empty once every byte of `bytes` is written at `at`, else the reason. A
// write may take fewer bytes than offered (a nearly full disk); the rest is
// offered again, and a disk that is full then says so.
std::string writeAll(platform::HeldFile& file, std::size_t at, std::string_view bytes)
{
    while (!bytes.empty()) {
        const platform::HeldFile::Transfer put = file.writeAt(at, bytes);
        if (!put.failure.empty())
            return put.failure;
        bytes.remove_prefix(put.bytes);
        at += put.bytes;
    }
    return {};
}

// Where a file that already holds the new bytes gets them again: where
// they differ from what was expected, or else where the caller changed its
// copy, which is where an earlier Save wrote them.
rules::ByteRange rewrittenRange(const rules::ExpectedBytes& expected, const rules::ByteRange& change)
{
    if (change.first < change.end)
        return change;
    const std::size_t end = std::min(expected.changedAt() + expected.changedBytes().size(), expected.size());
    return {std::min(expected.changedAt(), end), end};
}

FileWriteResult failed(std::string detail, bool unchanged, bool holdsNewBytes = false)
{
    return {Status::Failed, std::move(detail), unchanged, holdsNewBytes};
}

} // namespace

FileWriteResult replaceFileContents(const rules::Words& words, const std::string& name, std::string_view bytes,
                                    const rules::ExpectedBytes& expected, const platform::Hold& hold,
                                    const std::function<void(SaveStep)>& reached)
{
    const auto pass = [&](SaveStep step) {
        if (reached)
            reached(step);
    };
    const rules::ByteRange change = rules::differingRange(expected, bytes);
    if (expected.size() != bytes.size() || !rules::insideOneSector(change))
        return failed(words.text("Only a change inside one 512-byte disk sector of the file, its length kept, can be "
                                 "written so that a crash leaves the old or the new file; this one is larger."),
                      true);

    const platform::HoldResult held = hold(words, name);
    if (!held.file) {
        FileWriteResult refused = failed(held.refusal, true);
        refused.cause = held.cause;
        return refused;
    }
    platform::HeldFile& file = *held.file;
    pass(SaveStep::Opened);

    const Check found = check(file, expected, bytes);
    if (found.onDisk == OnDisk::Unreadable)
        return failed(rules::placed(words.text("The file could not be read: %1$s"), {found.failure}), true);
    if (found.onDisk == OnDisk::Other)
        return {Status::ChangedOnDisk, words.text("The file has changed on disk since it was read."), true};
    const bool alreadyNew = found.onDisk == OnDisk::NewBytes;
    // The game starting now gets the file as it was; one that opens it from
    // here on waits until it is let go, and then finds it whole.
    if (!file.stillAlone())
        return failed(words.text("Another program opened the file while it was being checked."), true, alreadyNew);
    pass(SaveStep::Checked);

    // A file that holds the new bytes already may hold them only in the
    // system's cache, after a flush that failed: the system may since count
    // them as written out, and flushing alone would then prove nothing.
    // Written again, they are written out anew; as they are the bytes that
    // are there, a write that stops partway changes nothing.
    const rules::ByteRange written = alreadyNew ? rewrittenRange(expected, change) : change;
    if (const std::string failure = writeAll(file, written.first, bytes.substr(written.first, written.end - written.first));
        !failure.empty()) {
        if (alreadyNew)
            return failed(rules::placed(words.text("The new bytes could not be written again: %1$s"), {failure}), true,
                          true);
        // A write that stopped partway would leave neither file; the bytes
        // that were there go back.
        if (!writeAll(file, change.first, expected.bytesIn(change)).empty())
            return failed(rules::placed(words.text("The new bytes could not be written, nor the old ones put back; the "
                                                   "file may be damaged. Start the program again to see what it "
                                                   "holds now: %1$s"),
                                        {failure}),
                          false);
        return failed(rules::placed(words.text("The new bytes could not be written: %1$s"), {failure}), true);
    }
    pass(SaveStep::Written);

    if (const std::string failure = file.flush(); !failure.empty())
        return failed(rules::placed(words.text("The new bytes are in the file, but could not be flushed to disk, so "
                                               "after a crash or power cut it may hold the old or the new content: "
                                               "%1$s"),
                                    {failure}),
                      alreadyNew, true);
    pass(SaveStep::Flushed);

    const platform::HeldFile::Completion completion = file.complete();
    switch (completion.status) {
    case platform::HeldFile::Completion::Status::Done:
        return {};
    case platform::HeldFile::Completion::Status::Replaced:
        return {Status::ChangedOnDisk, completion.detail, false};
    case platform::HeldFile::Completion::Status::Failed:
        break;
    }
    return failed(completion.detail, false, completion.newBytesInPlace);
}

FileWriteResult replaceFileContents(const rules::Words& words, const std::string& name, std::string_view bytes,
                                    const rules::ExpectedBytes& expectedOnDisk)
{
    return replaceFileContents(words, name, bytes, expectedOnDisk, platform::holdFile);
}

} // namespace save
