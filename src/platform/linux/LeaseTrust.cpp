#include "LeaseTrust.h"

#include <algorithm>
#include <array>
#include <linux/magic.h>

namespace platform {

bool leaseProvesSoleUse(long fileSystemType)
{
    // ext2 and ext3 share ext4's number.
    constexpr std::array<unsigned long, 5> trusted{EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                                   F2FS_SUPER_MAGIC};
    // statfs's f_type is signed: a number with its top bit set reads negative.
    const auto type = static_cast<unsigned long>(fileSystemType) & 0xFFFFFFFFUL;
    return std::find(trusted.begin(), trusted.end(), type) != trusted.end();
}

} // namespace platform
