/*
 * Chooses one of four translated texts by what is known of the save folder: no path at all, a
 * folder, a file in its way, or nothing there yet. The name or the path then goes in where %1$s
 * stands.
 */
#include "SaveFolderHint.h"

#include "Placed.h"

std::string saveFolderHint(const rules::Words& words, const std::string& name,
                           const std::optional<std::string>& place, rules::PathKind kind)
{
    // Without a path `kind` is not looked at, and the one name given fills both places of %1$s.
    if (!place)
        // TRANSLATORS: %1$s is the save folder's name. "My Documents" is the
        // folder as Windows in your language names it.
        return rules::placed(words.text("The game keeps its saved games in the folder %1$s in the My Documents folder "
                                        "of the Windows that runs it: under Wine or Proton, "
                                        "drive_c/users/YOUR_NAME/Documents/%1$s in the game's prefix."),
                             {name});
    switch (kind) {
    case rules::PathKind::Folder:
        return rules::placed(words.text("The game keeps its saved games in\n%1$s\nThat folder exists."), {*place});
    case rules::PathKind::File:
        return rules::placed(words.text("The game keeps its saved games in\n%1$s\nA file of that name is there, so "
                                        "the game cannot make the folder."),
                             {*place});
    // Leaves the switch for the last return, which also catches a value outside the three cases.
    case rules::PathKind::Missing:
        break;
    }
    return rules::placed(words.text("The game will keep its saved games in\n%1$s\nThat folder does not exist yet."),
                         {*place});
}
