#pragma once

namespace platform {

// Whether a write lease granted on a file of this file system (statfs's
// f_type) proves that no other process has the file open or mapped. It
// does where the kernel keeps one file for every way it is reached: ext2,
// ext3, ext4, xfs, btrfs, tmpfs and f2fs. Elsewhere a mapping may hold a
// file underneath the one leased, as overlayfs and FUSE's passthrough
// (Linux 6.9) map the file they pass through to, and the lease proves
// nothing.
bool leaseProvesSoleUse(long fileSystemType);

} // namespace platform
