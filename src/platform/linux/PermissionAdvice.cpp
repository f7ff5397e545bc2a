/*
 * Collects what is known about a file and its owner, and leaves the wording of the advice to
 * rules::writePermissionAdvice.
 */
#include "PermissionAdvice.h"

#include "CurrentFolder.h"
#include "Placed.h"
#include "WritePermissionAdvice.h"

#include <pwd.h>
#include <vector>

namespace platform {
namespace {

// The user's login name; a number that has none is named as such.
std::string userName(const rules::Words& words, uid_t user)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    // A number without an entry gives a return of 0 with found still null, so both are checked.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return rules::placed(words.text("user %1$s"), {std::to_string(user)});
}

std::optional<std::string> wholePath(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    const std::string folder = currentFolder();
    if (folder.empty())
        return std::nullopt;
    // A current folder of "/" already ends in a slash: "a" becomes "/a", not "//a".
    return folder + (folder.back() == '/' ? "" : "/") + name;
}

} // namespace

std::string permissionAdvice(const rules::Words& words, const std::string& name, std::optional<uid_t> owner, uid_t user)
{
    rules::WritePermissionFacts facts;
    facts.name = name;
    facts.path = wholePath(name);
    facts.user = userName(words, user);
    if (owner) {
        facts.ownedByUser = *owner == user;
        // The owner's name is looked up only when it differs from the user, whose name is already
        // in the facts.
        if (*owner != user)
            facts.owner = userName(words, *owner);
    }
    return rules::writePermissionAdvice(words, facts);
}

} // namespace platform
