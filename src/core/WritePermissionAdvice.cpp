#include "WritePermissionAdvice.h"

#include "Joined.h"

namespace rules {
namespace {

// The file as the user finds it: its Linux path, which under Wine is not
// the name the program shows.
std::string theFile(const WritePermissionFacts& facts)
{
    if (!facts.path)
        return facts.name;
    if (facts.underWine)
        return joined({facts.name, ", which is ", *facts.path, " on Linux,"});
    return *facts.path;
}

} // namespace

std::string writePermissionAdvice(const WritePermissionFacts& facts)
{
    const std::string file = theFile(facts);
    const std::string user =
        facts.user.value_or(facts.underWine ? "the Linux user Wine runs Bunkwick as" : "the user Bunkwick runs as");
    if (facts.ownedByUser == true)
        return joined({file, " is yours (", user,
                       "), but its permissions do not let you write it. Make it writable for yourself (chmod u+w, "
                       "or its Properties in a file manager), then save again."});
    // Root may change any file; anyone else only their own.
    const std::string giveIt = joined({"give it to ", user, " (chown), then save again."});
    if (facts.ownedByUser == false) {
        const std::string owner = facts.owner.value_or("another Linux user");
        const std::string cause =
            joined({file, " belongs to ", owner, ", and its permissions do not let ", user, " write it. "});
        if (owner == "root")
            return joined({cause, "Have root make it writable for ", user, " (chmod) or ", giveIt});
        return joined({cause, "Have ", facts.owner ? owner : "its owner", " make it writable for ", user,
                       " (chmod), or root ", giveIt});
    }
    return joined({"The permissions of ", file, " do not let ", user, " write it. Have its owner make it writable for ",
                   user, " (chmod u+w), or root ", giveIt});
}

} // namespace rules
