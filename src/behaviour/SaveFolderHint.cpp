#include "SaveFolderHint.h"

std::string saveFolderHint(const std::string& name, const std::optional<std::string>& place, rules::PathKind kind)
{
    if (!place)
        return "The game keeps its saved games in the folder " + name
               + " in the My Documents folder of the Windows that runs it: under Wine or Proton, "
                 "drive_c/users/YOUR_NAME/Documents/"
               + name + " in the game's prefix.";
    switch (kind) {
    case rules::PathKind::Folder:
        return "The game keeps its saved games in\n" + *place + "\nThat folder exists.";
    case rules::PathKind::File:
        return "The game keeps its saved games in\n" + *place
               + "\nA file of that name is there, so the game cannot make the folder.";
    case rules::PathKind::Missing:
        break;
    }
    return "The game will keep its saved games in\n" + *place + "\nThat folder does not exist yet.";
}
