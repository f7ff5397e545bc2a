#include "PlayerWords.h"

#include "CatalogueFolder.h"
#include "ExecutablePath.h"
#include "GettextWords.h"

#include <clocale>

namespace platform {

rules::Words playerWords()
{
    // The messages locale must be the player's before gettext can choose a
    // language; Qt's application object sets it the same way later.
    std::setlocale(LC_ALL, "");
    return gettextWords(catalogueFolder(executablePath(), BUNKWICK_LOCALE_FOLDER));
}

} // namespace platform
