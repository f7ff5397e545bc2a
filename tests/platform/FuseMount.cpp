/*
 * Makes a 16 MB disk image, formats it and has a FUSE server mount it on a folder. mount() checks
 * rights and tools before it makes anything, then starts the server as a child and polls until the
 * folder changes device. A failure is not thrown but kept as text, with m_mounted left false. The
 * destructor undoes the steps in reverse: unmount, server, loop device, image.
 */
#include "FuseMount.h"

#include "ChildProcess.h"
#include "Commands.h"

#include <cerrno>
#include <chrono>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr auto patience = std::chrono::seconds(20);

dev_t deviceOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

} // namespace

// m_image is built from m_where, not from the moved-from argument, and relies on m_where being
// declared first.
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
    if (!runCommand({"truncate", "-s", "16M", m_image})) {
        m_failure = "no disk image could be made";
        return false;
    }
    std::vector<std::string> server;
    if (kind == Kind::Exfat) {
        // Run as root, the exFAT server wants a block device, not an image.
        if (!runCommand({"mkfs.exfat", m_image}) || !runCommand({"losetup", "--find", "--show", m_image}, &m_loopDevice)) {
            m_failure = "the exFAT image could not be made or given a loop device";
            // Left empty, it tells the destructor that there is no loop device to detach.
            m_loopDevice.clear();
            return false;
        }
        server = {"mount.exfat-fuse", "-d", m_loopDevice, m_where};
    } else {
        if (!runCommand({"mkntfs", "--force", "--fast", m_image})) {
            m_failure = "the NTFS image could not be made";
            return false;
        }
        server = {"ntfs-3g", "-o", "no_detach", m_image, m_where};
    }
    // The server stays in the foreground as this test's child, so that it
    // is waited for when the drive goes.
    const dev_t before = deviceOf(m_where);
    m_server = std::make_unique<ChildProcess>([&]() -> int { executeCommand(server, -1); });
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < giveUp) {
        // A mounted file system has a device number of its own, so the folder's changes from the
        // one taken before the server started.
        if (deviceOf(m_where) != before)
            return true;
        // A server gone to the background would look ended here, hence -d and no_detach.
        if (m_server->ended()) {
            m_failure = server.front() + " could not mount the image";
            m_server.reset();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The server stays in m_server, so the destructor still waits for it and ends it.
    m_failure = server.front() + " did not mount the image in time";
    return false;
}

FuseMount::~FuseMount()
{
    // Has to come before the wait, as it is the unmounting that makes the server end.
    if (m_mounted)
        ::umount2(m_where.c_str(), 0);
    if (m_server) {
        // Unmounted, the server ends by itself; one that does not is ended.
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!m_server->ended() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        m_server.reset();
    }
    // Comes after the server is gone, since the server works on this device.
    if (!m_loopDevice.empty())
        runCommand({"losetup", "--detach", m_loopDevice});
    ::unlink(m_image.c_str());
}
