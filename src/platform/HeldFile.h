#pragma once

#include "Words.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file opened for reading and writing and held for this program's sole
// use for as long as the object lives, so that some of its bytes can be
// rewritten where they lie. Each call that can fail answers the system's
// reason, in its own words, where it did; an empty text where it did not.
class HeldFile {
public:
    struct Transfer {
        std::size_t bytes = 0;
        std::string failure;
    };

    // How the system's own last steps after the flush went.
    struct Completion {
        enum class Status { Done, Failed, Replaced };
        Status status = Status::Done;
        std::string detail;      // when not Done: what went wrong, for the user
        bool newBytesInPlace = false; // when not Done: the file is known to hold the new bytes
    };

    virtual ~HeldFile() = default;

    // The next piece of the file, read from its start on into `buffer`: as
    // many bytes as there were, up to `size`, and none at its end.
    virtual Transfer read(char* buffer, std::size_t size) = 0;
    // Writes the first bytes of `bytes` at `offset`: at least one where it
    // does not fail.
    virtual Transfer writeAt(std::size_t offset, std::string_view bytes) = 0;
    virtual std::string flush() = 0;
    // False once another program has begun to open the file, where the
    // system tells; that program then waits until this object has gone.
    virtual bool stillAlone() const = 0;
    // What the system must still do once the new bytes are flushed, such as
    // giving the file back what writing took from it.
    virtual Completion complete() = 0;
};

struct HoldResult {
    std::unique_ptr<HeldFile> file;
    std::string refusal; // when there is no file: why, and what the user can do
    // When there is no file and the system knows what stands in the way,
    // such as the file's permissions: that, and what to do about it, which
    // the user reads first. Empty unless named, also where a refusal is
    // made of its first members alone.
    std::string cause = {};
};

// Opens the file `name` (relative to the current folder) for reading and
// writing and holds it for this program alone, or says why it cannot: it is
// missing, not an ordinary file, may not be written, or another program has
// it open or loaded. The refusal, and the held file's own failures, are in
// the player's `words`, which the held file keeps.
HoldResult holdFile(const rules::Words& words, const std::string& name);

using Hold = std::function<HoldResult(const rules::Words&, const std::string&)>;

} // namespace platform
