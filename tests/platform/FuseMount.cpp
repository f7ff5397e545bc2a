#include "FuseMount.h"

#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr auto patience = std::chrono::seconds(20);

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = std::string(path ? path : "") + ":/sbin:/usr/sbin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Runs the program with its output on `output` (or thrown away), its errors thrown away.
[[noreturn]] void execute(const std::vector<std::string>& command, int output)
{
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, 0);
    ::dup2(output >= 0 ? output : nothing, 1);
    ::dup2(nothing, 2);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::setenv("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin", 1);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Runs the command to its end; its output when it succeeded, else nothing.
bool run(const std::vector<std::string>& command, std::string* output = nullptr)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    ChildProcess child([&]() -> int { execute(command, pipe[1]); });
    ::close(pipe[1]);
    std::string text = readToEnd(pipe[0]);
    const ChildProcess::Ending ending = child.wait();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (output)
        *output = text;
    return ending.exited && ending.code == 0;
}

dev_t deviceOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

} // namespace

FuseMount::FuseMount(std::string where, Kind kind) : m_where(std::move(where)), m_image(m_where + ".img")
{
    m_mounted = mount(kind);
}

bool FuseMount::mount(Kind kind)
{
    const std::vector<std::string> tools = kind == Kind::Exfat
                                               ? std::vector<std::string>{"mkfs.exfat", "mount.exfat-fuse", "losetup"}
                                               : std::vector<std::string>{"mkntfs", "ntfs-3g"};
    if (::geteuid() != 0) {
        m_failure = "mounting a drive needs root";
        return false;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_failure = "there is no /dev/fuse";
        return false;
    }
    for (const std::string& tool : tools) {
        if (!onPath(tool)) {
            m_failure = tool + " is not installed (scripts/install-deps.sh --tests installs it)";
            return false;
        }
    }
    if (!run({"truncate", "-s", "16M", m_image})) {
        m_failure = "no disk image could be made";
        return false;
    }
    std::vector<std::string> server;
    if (kind == Kind::Exfat) {
        // Run as root, the exFAT server wants a block device, not an image.
        if (!run({"mkfs.exfat", m_image}) || !run({"losetup", "--find", "--show", m_image}, &m_loopDevice)) {
            m_failure = "the exFAT image could not be made or given a loop device";
            m_loopDevice.clear();
            return false;
        }
        server = {"mount.exfat-fuse", "-d", m_loopDevice, m_where};
    } else {
        if (!run({"mkntfs", "--force", "--fast", m_image})) {
            m_failure = "the NTFS image could not be made";
            return false;
        }
        server = {"ntfs-3g", "-o", "no_detach", m_image, m_where};
    }
    // The server stays in the foreground as this test's child, so that it
    // is waited for when the drive goes.
    const dev_t before = deviceOf(m_where);
    m_server = std::make_unique<ChildProcess>([&]() -> int { execute(server, -1); });
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (deviceOf(m_where) != before)
            return true;
        if (m_server->ended()) {
            m_failure = server.front() + " could not mount the image";
            m_server.reset();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_failure = server.front() + " did not mount the image in time";
    return false;
}

FuseMount::~FuseMount()
{
    if (m_mounted)
        ::umount2(m_where.c_str(), 0);
    if (m_server) {
        // Unmounted, the server ends by itself; one that does not is ended.
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!m_server->ended() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        m_server.reset();
    }
    if (!m_loopDevice.empty())
        run({"losetup", "--detach", m_loopDevice});
    ::unlink(m_image.c_str());
}
