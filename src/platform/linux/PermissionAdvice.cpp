#include "PermissionAdvice.h"

#include <pwd.h>
#include <vector>

namespace platform {

std::string permissionAdvice(std::optional<uid_t> owner, uid_t user)
{
    const std::string name = userName(user);
    if (!owner)
        return "Make it writable for " + name + ", then save again.";
    if (*owner == user)
        return "The file is yours (" + name + "), but its permissions do not let you write it. Make it writable for "
               "yourself (chmod u+w, or its Properties in a file manager), then save again.";
    const std::string ownerName = userName(*owner);
    // Root may change any file's permissions; anyone else only their own.
    const std::string whoCanChange = *owner == 0 ? ownerName : ownerName + " or root";
    return "The file belongs to " + ownerName + ", and its permissions do not let " + name + " write it. Have "
           + whoCanChange + " make it writable for " + name + " (chmod or chown), or start Bunkwick as " + ownerName
           + ", then save again.";
}

std::string userName(uid_t user)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return "user " + std::to_string(user);
}

} // namespace platform
