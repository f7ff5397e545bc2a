#include "LeasedFile.h"

#include "Holders.h"
#include "LeftoverCopies.h"
#include "Placed.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

std::string reason(int error)
{
    return std::system_category().message(error);
}

// A sentence with the system's reason put in.
std::string failed(const std::string& sentence, int error)
{
    return rules::placed(sentence, {reason(error)});
}

} // namespace

LeasedFile::LeasedFile(rules::Words words, SystemCalls& system, std::string name, int fd)
    : m_words(std::move(words))
    , m_system(system)
    , m_name(std::move(name))
    , m_file(fd)
{
    if (m_system.statAt(m_file.get(), "", &m_old, AT_EMPTY_PATH) != 0) {
        m_refusal = failed(m_words.text("The file could not be examined: %1$s"), errno);
        return;
    }
    if (!S_ISREG(m_old.st_mode)) {
        m_refusal = m_words.text("It is not an ordinary file.");
        return;
    }
    const SoleUse& use = m_use.emplace(m_system, m_processes, m_file.get(), FileIdentity{m_old.st_dev, m_old.st_ino});
    if (use.state() == SoleUse::State::Unknown)
        m_refusal = failed(m_words.text("The file could not be reserved for this program: %1$s"), use.error());
    else if (use.state() == SoleUse::State::InUse)
        m_refusal = inUseDetail(m_words, use.holders());
}

HeldFile::Transfer LeasedFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = m_system.read(m_file.get(), buffer, size);
        if (got >= 0)
            return {static_cast<std::size_t>(got), {}};
        if (errno != EINTR)
            return {0, reason(errno)};
    }
}

HeldFile::Transfer LeasedFile::writeAt(std::size_t offset, std::string_view bytes)
{
    for (;;) {
        const ssize_t put = m_system.pwrite(m_file.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put > 0)
            return {static_cast<std::size_t>(put), {}};
        // Taking nothing without a reason would have the caller offer the
        // same bytes forever.
        if (put == 0)
            return {0, reason(EIO)};
        if (errno != EINTR)
            return {0, reason(errno)};
    }
}

std::string LeasedFile::flush()
{
    return m_system.fdatasync(m_file.get()) == 0 ? std::string() : reason(errno);
}

bool LeasedFile::stillAlone() const
{
    return !m_use->lost();
}

HeldFile::Completion LeasedFile::complete()
{
    using Status = Completion::Status;
    // Writing takes the set-user and set-group bits off a file for anyone
    // but root; they are put back.
    struct stat written {};
    if (m_system.statAt(m_file.get(), "", &written, AT_EMPTY_PATH) != 0)
        return {Status::Failed, failed(m_words.text("The file could not be examined: %1$s"), errno), false};
    if (written.st_mode != m_old.st_mode && m_system.fchmod(m_file.get(), m_old.st_mode & 07777) != 0)
        return {Status::Failed,
                failed(m_words.text("The new content is in place, but the file's permissions could not be put back: %1$s"),
                       errno),
                true};
    // A program that renamed a file of its own over this one is not seen by
    // the lease: the bytes went into a file that the name no longer leads to.
    struct stat current {};
    if (m_system.statAt(AT_FDCWD, m_name.c_str(), &current, 0) != 0)
        return {Status::Failed, failed(m_words.text("The file could not be found after writing it: %1$s"), errno), false};
    if (current.st_dev != m_old.st_dev || current.st_ino != m_old.st_ino)
        return {Status::Replaced, m_words.text("Another program replaced the file while it was being written."), false};
    // Only after a Save that did what it should: the copies are no part of
    // it, and a folder this user may not change must not stand in its way.
    removeLeftoverCopies(m_system, m_processes, m_name);
    return {};
}

} // namespace platform
