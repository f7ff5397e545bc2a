#pragma once

#include "SystemCalls.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The steps of rewriting a file, as told apart by the calls made for them.
enum class Step {
    OpenFile,
    StatFile,
    SetLeaseSignal,
    TakeLease,
    ReadFile,
    CheckLease,
    WriteBytes,
    Flush,
    ChangeMode,
    StatName,
    ReleaseLease,
    OpenFolder,
    OpenLeftover,
    RemoveLeftover,
};

std::string stepName(Step step);

// The real calls, except where the test asks one to fail, to take fewer bytes,
// or to have the process killed with SIGKILL. Every call is recorded.
class FaultySystemCalls : public platform::SystemCalls {
public:
    static constexpr std::size_t everyTime = static_cast<std::size_t>(-1);

    // The call at `step` (its first one, the one at `occurrence` counted
    // from 0, or every one) is not made and answers `error` instead.
    void failAt(Step step, int error, std::size_t occurrence = 0);
    // Every write takes at most `bytes` bytes.
    void limitWritesTo(std::size_t bytes);
    // The process is killed right after call `index`, counted from 0 over all calls.
    void killAfterCall(std::size_t index);
    // The process is killed once `bytes` bytes are written, in the middle of
    // a write if need be.
    void killAfterWriting(std::size_t bytes);
    // `action` runs just before the first call at `step` is made.
    void before(Step step, std::function<void()> action);

    const std::vector<Step>& trace() const { return m_trace; }
    // The descriptor the file being rewritten was opened with.
    int fileFd() const { return m_fileFd; }

    int openAt(int folder, const char* name, int flags, mode_t mode) override;
    int statAt(int folder, const char* name, struct stat* info, int flags) override;
    int fcntl(int fd, int command, int argument) override;
    ssize_t read(int fd, void* buffer, size_t size) override;
    ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) override;
    int fdatasync(int fd) override;
    int fchmod(int fd, mode_t mode) override;
    int unlinkAt(int folder, const char* name) override;

private:
    struct Fault {
        int error;
        std::size_t occurrence;
    };

    // Makes `call` as the call for `step`, unless a fault stands in for it.
    template <typename Call>
    auto make(Step step, Call call) -> decltype(call());
    [[noreturn]] static void die();

    std::map<Step, Fault> m_faults;
    std::map<Step, std::function<void()>> m_before;
    std::map<Step, std::size_t> m_seen;
    std::vector<Step> m_trace;
    std::optional<std::size_t> m_killAfterCall;
    std::optional<std::size_t> m_killAfterBytes;
    std::size_t m_writeLimit = static_cast<std::size_t>(-1);
    std::size_t m_written = 0;
    int m_fileFd = -1;
};
