/*
 * Checks for which file system types leaseProvesSoleUse() accepts a lease as proof that nobody
 * else uses a file. Each case passes one type number and the answer it must get.
 */
#include "LeaseTrust.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <linux/magic.h>

namespace {

struct FileSystemCase {
    const char* name;
    // As wide as the word statfs gives, so a negative 32-bit number is sign-extended here and no
    // longer equals the positive constant where long has 64 bits.
    long type;
    bool trusted;
};

void PrintTo(const FileSystemCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaseOnFileSystem : public testing::TestWithParam<FileSystemCase> {};

// statfs gives the number as a signed word; btrfs's and f2fs's have their
// top bit set and come negative from a 32-bit word.
TEST_P(LeaseOnFileSystem, IsTrustedOnlyWhereTheKernelKeepsOneFile)
{
    EXPECT_EQ(platform::leaseProvesSoleUse(GetParam().type), GetParam().trusted);
}

// Btrfs must be accepted in both its positive and its negative form. A number that is not
// recognised gives false, so a new file system is refused until it is added.
INSTANTIATE_TEST_SUITE_P(
    FileSystems, LeaseOnFileSystem,
    testing::Values(FileSystemCase{"Ext4", EXT4_SUPER_MAGIC, true}, FileSystemCase{"Xfs", XFS_SUPER_MAGIC, true},
                    FileSystemCase{"Btrfs", BTRFS_SUPER_MAGIC, true},
                    FileSystemCase{"BtrfsAsASigned32BitWord", static_cast<std::int32_t>(BTRFS_SUPER_MAGIC), true},
                    FileSystemCase{"Tmpfs", TMPFS_MAGIC, true}, FileSystemCase{"F2fs", F2FS_SUPER_MAGIC, true},
                    FileSystemCase{"FusePassthroughMapsAnotherFile", FUSE_SUPER_MAGIC, false},
                    FileSystemCase{"Overlayfs", OVERLAYFS_SUPER_MAGIC, false},
                    FileSystemCase{"KernelExfat", EXFAT_SUPER_MAGIC, false},
                    FileSystemCase{"Nfs", NFS_SUPER_MAGIC, false},
                    FileSystemCase{"Smb2", static_cast<std::int32_t>(SMB2_SUPER_MAGIC), false},
                    FileSystemCase{"Unknown", 0x12345678, false}),
    [](const testing::TestParamInfo<FileSystemCase>& info) { return info.param.name; });

} // namespace
