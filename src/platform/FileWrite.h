#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What a file is expected to hold: `content`, except that the bytes at
// `changedAt` read `changedBytes` instead. A caller that changed a few bytes
// of its copy can so say what is on disk without keeping a second copy; the
// changed range must lie inside `content`.
struct ExpectedContent {
    ExpectedContent(std::string_view whole) : content(whole) {}
    ExpectedContent(const std::string& whole) : content(whole) {}
    ExpectedContent(std::string_view content, std::size_t changedAt, std::string_view changedBytes)
        : content(content), changedAt(changedAt), changedBytes(changedBytes)
    {
    }

    std::string_view content;
    std::size_t changedAt = 0;
    std::string_view changedBytes;
};

struct FileWriteResult {
    enum class Status { Ok, Failed, ChangedOnDisk };
    Status status = Status::Ok;
    std::string detail; // the system's reason, for the user, when not Ok
    // When not Ok: true only where the writer knows that the file holds what
    // it held before, as it stopped before writing or put the old bytes
    // back. False claims nothing either way.
    bool unchanged = false;
};

// Replaces the whole content of the file `name` (relative to the current
// folder) by `bytes`, provided the file on disk still holds exactly
// `expectedOnDisk`; otherwise writes nothing and answers ChangedOnDisk. A file
// that already holds `bytes` is written again rather than refused: nobody's
// change can be lost by that, and it lets a Save whose last flush failed be
// repeated.
//
// The file is rewritten where it lies, so it keeps its owner, group,
// permissions and every hard link, needs no free space, and nothing else is
// left beside it. As the check has proved that the file already holds every
// other byte of `bytes`, writing the bytes that differ is writing the whole
// file; that is done only where they lie inside one 512-byte block, which a
// disk writes entirely or not at all, so that a crash, kill or power cut at
// any moment leaves the old or the new content. Any wider change, or one of
// the length, is refused (Failed) without writing.
//
// Fails while another program has the file open or mapped: where the system
// cannot tell, any process of this user counts. Answers ChangedOnDisk when
// another program replaced the file while it was being written. A symbolic
// link is written through to its target and stays a link.
FileWriteResult replaceFileContents(const std::string& name, std::string_view bytes,
                                    const ExpectedContent& expectedOnDisk);

} // namespace platform
