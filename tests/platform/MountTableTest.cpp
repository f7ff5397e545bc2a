/*
 * Asks platform::MountTable about one folder at a time: may a walk search it, and may it be
 * searched as a store library. The table is built from a made-up mount list, a callback that tells
 * removable devices by their numbers and a callback that reads links, so the answers rest on
 * made-up data. The parameterised test puts each folder to both uses, and its link callback fails
 * the test when a path inside one of the listed network mounts is looked up. Two further tests
 * cover a list without the root and an empty one.
 */
#include "MountTable.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

using platform::DriveUse;

// A desktop's mounts, as /proc/self/mountinfo lists them: the system disk,
// an NTFS game drive through ntfs-3g, a memory stick (device 8:17, which
// the made-up kernel calls removable) and an exFAT card on it, a NAS over
// NFS and SMB, network file systems through FUSE, two mounts on one folder,
// and a tmpfs.
constexpr std::string_view Mounts =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
    "40 22 8:1 / /mnt/games rw,relatime shared:30 - fuseblk /dev/sda1 rw,user_id=0,group_id=0\n"
    "41 22 8:17 / /media/player/USB\\040Games rw,nosuid shared:31 - vfat /dev/sdb1 rw,fmask=0022\n"
    "42 22 8:18 / /media/player/card rw,nosuid shared:32 - exfat /dev/sdb2 rw\n"
    "43 22 0:50 / /mnt/nas rw,relatime shared:33 - nfs4 nas:/export rw,vers=4.2\n"
    "44 22 0:51 / /mnt/share rw,relatime shared:34 - cifs //nas/share rw,vers=3.1.1\n"
    "45 22 0:52 / /home/player/remote rw shared:35 - fuse.sshfs player@far:/home rw,user_id=1000\n"
    "46 22 0:53 / /run/user/1000/gvfs rw shared:36 - fuse.gvfsd-fuse gvfsd-fuse rw,user_id=1000\n"
    "47 22 0:54 / /mnt/cloud rw shared:37 - fuse.rclone drive: rw,user_id=1000\n"
    "48 22 0:55 / /mnt/stacked rw shared:38 - ext4 /dev/nvme0n1p3 rw\n"
    "49 48 0:56 / /mnt/stacked rw shared:39 - 9p share rw,trans=virtio\n"
    "50 43 259:4 / /mnt/nas/local rw shared:40 - xfs /dev/nvme0n1p4 rw\n"
    "51 22 0:57 / /mnt/ceph rw shared:41 - ceph 10.0.0.1:/ rw\n"
    "52 22 0:58 / /tmp rw,nosuid shared:42 - tmpfs tmpfs rw\n"
    "53 22 0:59 / /mnt/ftp rw shared:43 - fuse.curlftpfs ftp://far/ rw\n";

// Links of the made-up home; every other path is no link.
const std::map<std::string, std::string> Links{
    {"/home/player/.steam/steam", "/home/player/.local/share/Steam"},
    {"/home/player/Games", "/mnt/nas/Games"},
    {"/home/player/stick", "../../media/player/USB Games"},
    {"/home/player/loop", "/home/player/loop"},
};

// One folder and the two answers expected for it. The rows use three combinations: both true for
// disks that stay in place, only asStoreLibrary for removable ones, both false for network drives
// and for paths that lead to no certain place.
struct DriveCase {
    const char* what;
    std::string folder;
    bool walked;
    bool asStoreLibrary;

    // GoogleTest finds this through argument-dependent lookup and prints the case's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.what; }
};

// The parameterised tests run under the suite name Paths/DriveOfPath, so the plain TESTs below can
// use the name DriveOfPath without two fixture classes meeting in one suite.
class DriveOfPath : public testing::TestWithParam<DriveCase> {};

TEST_P(DriveOfPath, IsJudgedWithoutAskingAnyDrive)
{
    // The stick is mounted from 8:17 and the card from 8:18, both partitions of the disk 8:16. The
    // game drive, 8:1, has the same major number and must not count as removable, so the minor
    // number has to be looked at too.
    const platform::MountTable table(
        Mounts, [](unsigned major, unsigned minor) { return major == 8 && (minor == 16 || minor == 17 || minor == 18); },
        [](const std::string& path) -> std::optional<std::string> {
            // A link is read only where the drive answers for certain.
            for (const char* network : {"/mnt/nas/", "/mnt/share/", "/home/player/remote/", "/mnt/cloud/"})
                if (path.starts_with(network))
                    ADD_FAILURE() << "a network drive was asked for " << path;
            // The link's text is handed back as it is stored. For /home/player/stick that is a
            // relative path, which from /home/player leads to /media/player/USB Games, the mount
            // point that the list writes with \040. The prefixes above end in a slash, so
            // /mnt/nasty may still be looked up.
            const auto link = Links.find(path);
            return link == Links.end() ? std::nullopt : std::optional(link->second);
        });
    EXPECT_EQ(table.searchable(GetParam().folder, DriveUse::Walk), GetParam().walked);
    EXPECT_EQ(table.searchable(GetParam().folder, DriveUse::StoreLibrary), GetParam().asStoreLibrary);
}

// Some rows rule out a plain prefix match: /mnt/nasty/Games begins with the eight characters of
// /mnt/nas but lies on the root's ext4, and /mnt/stacked fits mounts 48 and 49, of which the later
// 9p one hides the ext4. The names come from `what`, so it may hold only letters, digits and
// underscores and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Paths, DriveOfPath,
    testing::Values(
        DriveCase{"home_on_the_system_disk", "/home/player/.wine/drive_c/Games", true, true},
        DriveCase{"steam_through_its_link", "/home/player/.steam/steam/steamapps/common", true, true},
        DriveCase{"ntfs_game_drive_through_fuseblk", "/mnt/games/SteamLibrary/steamapps/common", true, true},
        DriveCase{"memory_stick_named_with_an_escaped_space", "/media/player/USB Games/SteamLibrary", false, true},
        DriveCase{"card_on_a_removable_disk", "/media/player/card/Games", false, true},
        DriveCase{"memory_stick_through_a_relative_link", "/home/player/stick/SteamLibrary", false, true},
        DriveCase{"nfs", "/mnt/nas/SteamLibrary", false, false},
        DriveCase{"nfs_mount_point_itself", "/mnt/nas", false, false},
        DriveCase{"smb", "/mnt/share/Games", false, false},
        DriveCase{"sshfs", "/home/player/remote/Games", false, false},
        DriveCase{"gvfs", "/run/user/1000/gvfs/smb-share:server=nas,share=games", false, false},
        DriveCase{"rclone", "/mnt/cloud/Steam", false, false},
        DriveCase{"curlftpfs", "/mnt/ftp/Games", false, false},
        DriveCase{"ceph", "/mnt/ceph/Games", false, false},
        DriveCase{"the_last_of_two_mounts_on_one_folder_counts", "/mnt/stacked/Games", false, false},
        // The way to it lies on the network drive, which the path walk asks.
        DriveCase{"local_disk_mounted_inside_a_network_one", "/mnt/nas/local/Games", false, false},
        DriveCase{"folder_whose_name_begins_as_a_mount_point", "/mnt/nasty/Games", true, true},
        DriveCase{"link_from_home_to_the_network", "/home/player/Games/SH3", false, false},
        DriveCase{"dot_dot_leading_to_the_network", "/home/player/../../mnt/nas/Games", false, false},
        DriveCase{"link_loop", "/home/player/loop/Games", false, false},
        DriveCase{"tmpfs", "/tmp/SteamLibrary", true, true},
        DriveCase{"relative_path", "SteamLibrary", false, false},
        DriveCase{"empty_path", "", false, false}),
    [](const testing::TestParamInfo<DriveCase>& info) { return info.param.what; });

// As a chroot sees it: the mount that holds its root is not listed.
TEST(DriveOfPath, OnATableWithoutTheRootTheRestLiesOnTheRootsOwnDrive)
{
    // The line without fields must be passed over and not spoil the entry before it. No listed
    // mount holds /home/player, yet it is allowed, while the NFS entry still rules out
    // /mnt/nas/Games.
    const platform::MountTable table(
        "43 22 0:50 / /mnt/nas rw - nfs4 nas:/export rw\nbroken line\n", [](unsigned, unsigned) { return false; },
        [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(table.searchable("/home/player", DriveUse::StoreLibrary));
    EXPECT_FALSE(table.searchable("/mnt/nas/Games", DriveUse::StoreLibrary));
}

TEST(DriveOfPath, OnATableThatCouldNotBeReadIsNone)
{
    // An empty text is not the same as a list that merely lacks the root: the folder allowed in
    // the test above is refused here, because nothing is known about any mount.
    const platform::MountTable table("", [](unsigned, unsigned) { return false; },
                                     [](const std::string&) { return std::nullopt; });
    EXPECT_FALSE(table.searchable("/home/player", DriveUse::StoreLibrary));
}

} // namespace
