#pragma once

#include <string>

namespace save {

struct FileWriteResult {
    enum class Status { Ok, Failed, ChangedOnDisk };
    Status status = Status::Ok;
    std::string detail; // what happened, for the user, when not Ok
    // When not Ok: true only where it is known that the file holds what it
    // held before, as the Save stopped before writing or put the old bytes
    // back. False claims nothing either way.
    bool unchanged = false;
    // When not Ok: true only where it is known that the file holds the new
    // bytes, as every program now reads it: they were written but could not
    // be flushed, or the file held them already. False claims nothing.
    bool holdsNewBytes = false;
    // When not Ok and the system knows what stood in the way, such as the
    // file's permissions: that, and what to do about it, which the user
    // reads before anything else. Empty unless named, also where a result
    // is made of its first members alone.
    std::string cause = {};
};

} // namespace save
