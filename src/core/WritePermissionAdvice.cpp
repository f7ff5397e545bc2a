#include "WritePermissionAdvice.h"

#include "Placed.h"

namespace rules {
namespace {

// The file as the user finds it: its Linux path, which under Wine is not
// the name the program shows.
std::string theFile(const Words& words, const WritePermissionFacts& facts)
{
    if (!facts.path)
        return facts.name;
    if (facts.underWine)
        // TRANSLATORS: %1$s is the file's name as Windows shows it, %2$s
        // its Linux path; the text begins a sentence about the file.
        return placed(words.text("%1$s, which is %2$s on Linux,"), {facts.name, *facts.path});
    return *facts.path;
}

} // namespace

std::string writePermissionAdvice(const Words& words, const WritePermissionFacts& facts)
{
    const std::string file = theFile(words, facts);
    // TRANSLATORS: stands for a user's login name in the sentences about a
    // file's permissions, where the name could not be learned.
    const std::string user = facts.user.value_or(facts.underWine ? words.text("the Linux user Wine runs Bunkwick as")
                                                                 : words.text("the user Bunkwick runs as"));
    // TRANSLATORS: %1$s is the file, %2$s the user's login name.
    if (facts.ownedByUser == true)
        return placed(words.text("%1$s is yours (%2$s), but its permissions do not let you write it. Make it writable "
                                 "for yourself (chmod u+w, or its Properties in a file manager), then save again."),
                      {file, user});
    // Root may change any file; anyone else only their own.
    if (facts.ownedByUser == false) {
        if (!facts.owner)
            // TRANSLATORS: %1$s is the file, %2$s the user's login name.
            return placed(words.text("%1$s belongs to another Linux user, and its permissions do not let %2$s write "
                                     "it. Have its owner make it writable for %2$s (chmod), or root give it to %2$s "
                                     "(chown), then save again."),
                          {file, user});
        if (*facts.owner == "root")
            // TRANSLATORS: %1$s is the file, %2$s the user's login name.
            return placed(words.text("%1$s belongs to root, and its permissions do not let %2$s write it. Have root "
                                     "make it writable for %2$s (chmod) or give it to %2$s (chown), then save again."),
                          {file, user});
        // TRANSLATORS: %1$s is the file, %2$s its owner's login name, %3$s
        // the user's.
        return placed(words.text("%1$s belongs to %2$s, and its permissions do not let %3$s write it. Have %2$s make "
                                 "it writable for %3$s (chmod), or root give it to %3$s (chown), then save again."),
                      {file, *facts.owner, user});
    }
    // TRANSLATORS: %1$s is the file, %2$s the user's login name.
    return placed(words.text("The permissions of %1$s do not let %2$s write it. Have its owner make it writable for "
                             "%2$s (chmod u+w), or root give it to %2$s (chown), then save again."),
                  {file, user});
}

} // namespace rules
