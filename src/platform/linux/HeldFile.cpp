#include "HeldFile.h"

#include "HoldThrough.h"
#include "Holders.h"
#include "LeasedFile.h"
#include "PermissionAdvice.h"
#include "Placed.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// Why the file could not be opened for writing: the system's reason, and
// where that leaves the user without a next step, the cause it stands for
// and what to do.
HoldResult notOpened(const rules::Words& words, SystemCalls& system, const std::string& name, int error)
{
    const std::string reason = std::system_category().message(error);
    switch (error) {
    case EACCES: {
        struct stat info {};
        const std::optional<uid_t> owner =
            system.statAt(AT_FDCWD, name.c_str(), &info, 0) == 0 ? std::optional<uid_t>(info.st_uid) : std::nullopt;
        return {nullptr, rules::placed(words.text("The file could not be opened for writing: %1$s."), {reason}),
                permissionAdvice(words, name, owner, ::geteuid())};
    }
    case EROFS:
        return {nullptr, rules::placed(words.text("The file could not be opened for writing: %1$s. The disk it lies "
                                                  "on is mounted read-only: mount it for writing, then save again."),
                                       {reason})};
    default:
        return {nullptr, rules::placed(words.text("The file could not be opened for writing: %1$s"), {reason})};
    }
}

} // namespace

HoldResult holdFile(const rules::Words& words, const std::string& name, SystemCalls& system)
{
    // Written where it lies, through the descriptor that is checked: owner,
    // permissions, hard links and whatever else the file system keeps of it
    // stay, and no free space is needed. Not blocking: a file that another
    // program holds a lease on is in use, and the open would wait for it.
    const int fd = system.openAt(AT_FDCWD, name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0 && errno == EWOULDBLOCK)
        return {nullptr, inUseDetail(words, {})};
    if (fd < 0)
        return notOpened(words, system, name, errno);
    auto file = std::make_unique<LeasedFile>(words, system, name, fd);
    if (!file->refusal().empty())
        return {nullptr, file->refusal()};
    return {std::move(file), {}};
}

Hold holdingThrough(SystemCalls& system)
{
    return [&system](const rules::Words& words, const std::string& name) { return holdFile(words, name, system); };
}

HoldResult holdFile(const rules::Words& words, const std::string& name)
{
    // The real calls live as long as the file that makes them.
    static SystemCalls system;
    return holdFile(words, name, system);
}

} // namespace platform
