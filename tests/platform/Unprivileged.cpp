/*
 * Runs a file replacement in a child process that has given up root, and carries its result back
 * to the test through a pipe. The child changes user first, then replaces the file and writes its
 * answer; the parent reads that answer to the end and only then waits for the child. When the
 * tests do not run as root, no user is changed and the same path runs as the current user.
 */
#include "Unprivileged.h"

#include "ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    // A write may take only part of the bytes, so the rest is offered again until none is left.
    // Empty input succeeds without a write, as an empty detail or cause needs.
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

} // namespace

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// The groups go first and the user last: once setuid has given up root, the other two calls would
// be refused.
bool becomeOrdinaryUser()
{
    if (!runningAsRoot())
        return true;
    // A process that changed its user is closed to others' inspection until
    // it says otherwise; one that the user started is open to the user.
    return ::setgroups(0, nullptr) == 0 && ::setgid(ordinaryGroup) == 0 && ::setuid(ordinaryUser) == 0
           && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

void giveToOrdinaryUser(const std::string& path)
{
    if (runningAsRoot() && ::lchown(path.c_str(), ordinaryUser, ordinaryGroup) != 0)
        throw std::runtime_error("could not give " + path + " to the ordinary user");
}

std::optional<save::FileWriteResult> replaceAsOrdinaryUser(const std::string& path, std::string_view bytes,
                                                               std::string_view expectedOnDisk)
{
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return std::nullopt;
    // The answer goes back as the status's number followed by the detail and
    // the cause, a zero byte between them.
    ChildProcess child([&] {
        ::close(answer[0]);
        if (!becomeOrdinaryUser())
            return 1;
        const save::FileWriteResult result = save::replaceFileContents(rules::englishWords(), path, bytes, expectedOnDisk);
        const char status = static_cast<char>(result.status);
        // The view of length 1 over an empty literal is its terminating zero, which divides the
        // detail from the cause.
        return writeAll(answer[1], std::string_view(&status, 1)) && writeAll(answer[1], result.detail)
                       && writeAll(answer[1], std::string_view("", 1)) && writeAll(answer[1], result.cause)
                   ? 0
                   : 1;
    });
    ::close(answer[1]);
    // The end of the pipe comes only when every write end is closed, hence the close just before.
    // Waiting first could hang, with the child blocked on a full pipe.
    const std::string reply = readToEnd(answer[0]);
    const ChildProcess::Ending ending = child.wait();
    if (!ending.exited || ending.code != 0 || reply.empty())
        return std::nullopt;
    // The search starts at 1 because the status itself may be the byte zero. For the bytes 0, a,
    // b, 0, c it finds 3, so the detail is "ab" and the cause "c".
    const std::size_t between = reply.find('\0', 1);
    if (between == std::string::npos)
        return std::nullopt;
    save::FileWriteResult result;
    result.status = static_cast<save::FileWriteResult::Status>(reply[0]);
    result.detail = reply.substr(1, between - 1);
    result.cause = reply.substr(between + 1);
    return result;
}
