/*
 * Mounts a FUSE file system directly through /dev/fuse and the mount call, and plays its server
 * just long enough to answer FUSE_INIT. After that, callArrived takes requests off the device
 * without replying, so their callers stay blocked until letGo closes the device. m_device is the
 * state the methods share: it is -1 whenever there is no mount, and a constructor that gives up
 * leaves it so, with the reason in m_failure.
 */
#include "StuckFuseMount.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

// Large enough for any request the kernel sends.
constexpr std::size_t RequestBuffer = 1 << 18;

// The next request, once one is there within the patience.
bool readRequest(int device, std::chrono::milliseconds patience, fuse_in_header& header)
{
    pollfd ready{device, POLLIN, 0};
    // Polling first keeps the wait within the patience; a read of the blocking device would last
    // until some request came.
    if (::poll(&ready, 1, static_cast<int>(patience.count())) != 1 || !(ready.revents & POLLIN))
        return false;
    // The kernel refuses a read whose buffer is too small for a request, so the full size is
    // offered although only the header is kept.
    std::vector<char> request(RequestBuffer);
    const ssize_t length = ::read(device, request.data(), request.size());
    if (length < static_cast<ssize_t>(sizeof header))
        return false;
    std::memcpy(&header, request.data(), sizeof header);
    return true;
}

} // namespace

StuckFuseMount::StuckFuseMount(std::string where)
    : m_where(std::move(where))
{
    if (::geteuid() != 0) {
        m_failure = "mounting a FUSE file system of the test's own needs root";
        return;
    }
    m_device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (m_device < 0) {
        m_failure = std::string("/dev/fuse cannot be opened: ") + std::strerror(errno);
        return;
    }
    // rootmode is octal: 40000 is the file type of a folder, which the root of the mount must
    // have.
    const std::string options = "fd=" + std::to_string(m_device) + ",rootmode=40000,user_id=0,group_id=0";
    if (::mount("bunkwick-stuck", m_where.c_str(), "fuse.bunkwick-stuck", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        m_failure = std::string("the FUSE file system cannot be mounted: ") + std::strerror(errno);
        ::close(m_device);
        m_device = -1;
        return;
    }
    // The greeting is answered, so that the calls that follow reach the
    // server and wait there.
    fuse_in_header greeting{};
    if (!readRequest(m_device, std::chrono::seconds(10), greeting) || greeting.opcode != FUSE_INIT) {
        m_failure = "the kernel sent no greeting to the FUSE file system";
        letGo();
        return;
    }
    struct {
        fuse_out_header header;
        fuse_init_out init;
    } answer{};
    answer.header.len = sizeof answer;
    // The kernel matches a reply to its request by this number, so it is copied from the greeting.
    answer.header.unique = greeting.unique;
    answer.init.major = FUSE_KERNEL_VERSION;
    answer.init.minor = FUSE_KERNEL_MINOR_VERSION;
    answer.init.max_write = 4096;
    answer.init.max_background = 16;
    answer.init.congestion_threshold = 12;
    answer.init.time_gran = 1;
    if (::write(m_device, &answer, sizeof answer) != static_cast<ssize_t>(sizeof answer)) {
        m_failure = std::string("the FUSE greeting cannot be answered: ") + std::strerror(errno);
        letGo();
    }
}

StuckFuseMount::~StuckFuseMount()
{
    letGo();
}

bool StuckFuseMount::callArrived(std::chrono::milliseconds patience)
{
    // Each successful call uses up one request, so a second call waits for another one.
    fuse_in_header call{};
    return m_device >= 0 && readRequest(m_device, patience, call);
}

void StuckFuseMount::letGo()
{
    if (m_device < 0)
        return;
    // Closing the server's end fails every call waiting in the file system.
    ::close(m_device);
    // The reset makes a second letGo harmless, as when the destructor follows a test's own call.
    m_device = -1;
    ::umount2(m_where.c_str(), MNT_DETACH);
}
