/*
 * Stands between the code under test and the real system calls. Each override works out from its
 * arguments which Step the call is and hands the real call to make(), which records it, runs a
 * planned action, answers with a planned error or makes the call, and may then kill the process.
 * Faults, actions and limits must be set before the calls they concern, as the counts in m_seen
 * and m_trace are never reset.
 */
#include "FaultySystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

std::string stepName(Step step)
{
    switch (step) {
    case Step::OpenFile: return "OpenFile";
    case Step::StatFile: return "StatFile";
    case Step::SetLeaseSignal: return "SetLeaseSignal";
    case Step::TakeLease: return "TakeLease";
    case Step::ReadFile: return "ReadFile";
    case Step::CheckLease: return "CheckLease";
    case Step::WriteBytes: return "WriteBytes";
    case Step::Flush: return "Flush";
    case Step::ChangeMode: return "ChangeMode";
    case Step::StatName: return "StatName";
    case Step::ReleaseLease: return "ReleaseLease";
    case Step::OpenFolder: return "OpenFolder";
    case Step::OpenLeftover: return "OpenLeftover";
    case Step::RemoveLeftover: return "RemoveLeftover";
    }
    return "?";
}

void FaultySystemCalls::failAt(Step step, int error, std::size_t occurrence)
{
    // A step holds one fault at a time; a second one replaces the first.
    m_faults[step] = {error, occurrence};
}

void FaultySystemCalls::limitWritesTo(std::size_t bytes)
{
    m_writeLimit = bytes;
}

void FaultySystemCalls::killAfterCall(std::size_t index)
{
    m_killAfterCall = index;
}

void FaultySystemCalls::killAfterWriting(std::size_t bytes)
{
    m_killAfterBytes = bytes;
}

void FaultySystemCalls::before(Step step, std::function<void()> action)
{
    m_before[step] = std::move(action);
}

void FaultySystemCalls::die()
{
    ::kill(::getpid(), SIGKILL);
    // Keeps control from ever leaving this [[noreturn]] function, whatever kill() does.
    for (;;)
        ::pause();
}

template <typename Call>
auto FaultySystemCalls::make(Step step, Call call) -> decltype(call())
{
    const std::size_t occurrence = m_seen[step]++;
    m_trace.push_back(step);
    // The action runs even when a fault then stands in for this first call.
    if (occurrence == 0) {
        if (const auto action = m_before.find(step); action != m_before.end())
            action->second();
    }
    // A call answered by a fault has its place in m_seen and m_trace, but returns before the kill
    // check below.
    if (const auto fault = m_faults.find(step);
        fault != m_faults.end() && (fault->second.occurrence == occurrence || fault->second.occurrence == everyTime)) {
        errno = fault->second.error;
        return -1;
    }
    const auto result = call();
    // The call just made is the last in the trace, so killAfterCall(2) ends the process after the
    // third call, with that call's effect in place.
    if (m_killAfterCall && *m_killAfterCall == m_trace.size() - 1)
        die();
    return result;
}

int FaultySystemCalls::openAt(int folder, const char* name, int flags, mode_t mode)
{
    // The access mode is a value within O_ACCMODE and not a flag of its own, so it is masked out
    // and compared.
    const Step step = (flags & O_DIRECTORY) ? Step::OpenFolder
                      : (flags & O_ACCMODE) == O_RDWR ? Step::OpenFile
                                                      : Step::OpenLeftover;
    const int fd = make(step, [&] { return SystemCalls::openAt(folder, name, flags, mode); });
    if (step == Step::OpenFile)
        m_fileFd = fd;
    return fd;
}

int FaultySystemCalls::statAt(int folder, const char* name, struct stat* info, int flags)
{
    return make((flags & AT_EMPTY_PATH) ? Step::StatFile : Step::StatName,
                [&] { return SystemCalls::statAt(folder, name, info, flags); });
}

int FaultySystemCalls::fcntl(int fd, int command, int argument)
{
    // Any command other than F_SETSIG and F_SETLEASE counts as CheckLease.
    Step step = Step::CheckLease;
    if (command == F_SETSIG)
        step = Step::SetLeaseSignal;
    else if (command == F_SETLEASE)
        step = argument == F_UNLCK ? Step::ReleaseLease : Step::TakeLease;
    return make(step, [&] { return SystemCalls::fcntl(fd, command, argument); });
}

ssize_t FaultySystemCalls::read(int fd, void* buffer, size_t size)
{
    return make(Step::ReadFile, [&] { return SystemCalls::read(fd, buffer, size); });
}

ssize_t FaultySystemCalls::pwrite(int fd, const void* buffer, size_t size, off_t offset)
{
    return make(Step::WriteBytes, [&] {
        // The smallest limit wins. With limitWritesTo(4) and killAfterWriting(10), three writes of
        // 8 bytes take 4, 4 and 2, and the process dies inside the third, when m_written reaches
        // 10.
        std::size_t offered = std::min(size, m_writeLimit);
        if (m_killAfterBytes)
            offered = std::min(offered, *m_killAfterBytes - m_written);
        const ssize_t put = SystemCalls::pwrite(fd, buffer, offered, offset);
        if (put > 0)
            m_written += static_cast<std::size_t>(put);
        if (m_killAfterBytes && m_written == *m_killAfterBytes)
            die();
        return put;
    });
}

int FaultySystemCalls::fdatasync(int fd)
{
    return make(Step::Flush, [&] { return SystemCalls::fdatasync(fd); });
}

int FaultySystemCalls::fchmod(int fd, mode_t mode)
{
    return make(Step::ChangeMode, [&] { return SystemCalls::fchmod(fd, mode); });
}

int FaultySystemCalls::unlinkAt(int folder, const char* name)
{
    return make(Step::RemoveLeftover, [&] { return SystemCalls::unlinkAt(folder, name); });
}
