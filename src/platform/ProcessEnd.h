#pragma once

namespace platform {

// Ends the process with the status at once, its output flushed: without the
// teardown at exit, which a thread left stuck in a drive that does not
// answer may still be using, and without a sanitizer's check at exit, which
// first stops every thread and cannot stop that one.
[[noreturn]] void endProcessAtOnce(int status);

} // namespace platform
