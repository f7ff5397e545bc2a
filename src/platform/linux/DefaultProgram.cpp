#include "DefaultProgram.h"

#include "CurrentFolder.h"
#include "Placed.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

namespace {

const char* const Opener = "xdg-open";

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// The address of the file at `path`, from the path's bytes as they are: a
// folder name in another character set than the desktop's still names the
// right file.
std::string fileUrl(const std::string& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char byte : path) {
        const auto c = static_cast<unsigned char>(byte);
        if (isUnreserved(c) || c == '/') {
            url += byte;
        } else {
            url += '%';
            url += Hex[c >> 4];
            url += Hex[c & 0xF];
        }
    }
    return url;
}

// TRANSLATORS: %1$s is the program that hands files to the desktop's
// programs, xdg-open.
std::string endingDetail(const rules::Words& words, int status)
{
    if (WIFSIGNALED(status))
        // TRANSLATORS: %2$s is the signal's number.
        return rules::placed(words.text("%1$s was ended by signal %2$s."), {Opener, std::to_string(WTERMSIG(status))});
    const int code = WEXITSTATUS(status);
    switch (code) {
    case 1:
        return rules::placed(words.text("%1$s did not understand its command line (status 1)."), {Opener});
    case 2:
        return rules::placed(words.text("%1$s did not find the file (status 2)."), {Opener});
    case 3:
        return rules::placed(words.text("%1$s found no program on this system for this kind of file (status 3)."),
                             {Opener});
    case 4:
        return rules::placed(words.text("%1$s found a program, but it failed to open the file (status 4)."), {Opener});
    default:
        // TRANSLATORS: %2$s is the number xdg-open ended with.
        return rules::placed(words.text("%1$s ended with status %2$s."), {Opener, std::to_string(code)});
    }
}

// Starts xdg-open with the signals' default handling and none blocked,
// whatever this process has set for itself. Answers 0 or the error.
int spawnOpener(pid_t& pid, std::string& url)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>(Opener), url.data(), nullptr};
    const int error = ::posix_spawnp(&pid, Opener, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

} // namespace

DefaultProgramResult openWithDefaultProgram(const rules::Words& words, const std::string& name,
                                            const LateRefusal& lateRefusal)
{
    const std::string folder = currentFolder();
    // TRANSLATORS: %1$s is the system's own words on what went wrong.
    if (folder.empty())
        return {false,
                rules::placed(words.text("The current folder could not be found: %1$s."), {std::strerror(errno)})};
    std::string url = fileUrl(folder + (folder.back() == '/' ? "" : "/") + name);

    pid_t pid = 0;
    const int error = spawnOpener(pid, url);
    if (error == ENOENT)
        // TRANSLATORS: %1$s is xdg-open.
        return {false, rules::placed(words.text("%1$s, which hands files to the desktop's programs, was not found on "
                                                "the PATH: install xdg-utils."),
                                     {Opener})};
    if (error != 0)
        // TRANSLATORS: %1$s is xdg-open, %2$s the system's own words on
        // what went wrong.
        return {false, rules::placed(words.text("%1$s could not be started: %2$s."), {Opener, std::strerror(error)})};

    // A thread of its own waits for xdg-open to end, so that the caller's
    // window goes on while it runs, and so that it is reaped however long the
    // program it runs stays open. A double fork would reap it too, but would
    // hide its exit status. With some desktops xdg-open runs the program it
    // chose in the foreground and fails only when that program does, however
    // late: that is a refusal all the same.
    std::thread([pid, lateRefusal, words] {
        int status = 0;
        pid_t waited = 0;
        do
            waited = ::waitpid(pid, &status, 0);
        while (waited == -1 && errno == EINTR);
        if (waited != pid)
            // TRANSLATORS: %1$s is xdg-open.
            lateRefusal({false, rules::placed(words.text("How %1$s ended could not be learned."), {Opener})});
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            lateRefusal({false, endingDetail(words, status)});
    }).detach();
    return {true, {}};
}

} // namespace platform
