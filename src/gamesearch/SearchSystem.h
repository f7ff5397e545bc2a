#pragma once

#include "Documents.h"
#include "FileRead.h"
#include "GameCodePage.h"
#include "PathOnDisk.h"
#include "Registry.h"
#include "SearchWalk.h"
#include "Words.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamesearch {

// What a search for installed copies asks of the system. The program uses
// the platform's own; tests hand it made-up folders and registries.
struct SearchSystem {
    using Visit = std::function<void(const platform::SearchEntry&)>;
    std::function<bool(const std::string&, const Visit&)> listFolder = platform::listSearchFolder;
    std::function<std::optional<platform::FolderIdentity>(const std::string&)> folderIdentity =
        platform::folderIdentity;
    std::function<std::optional<std::string>(const std::string&)> linkTarget = platform::searchLinkTarget;
    // The drives as they are when the search starts.
    platform::DriveJudgement searchableDrive = platform::searchableDrives();
    std::function<std::optional<std::string>(const std::string&, std::size_t)> readFileStart = platform::readFileStart;
    std::function<std::optional<std::string>(const platform::RegistryValue&)> registryText = platform::registryText;
    std::function<std::vector<std::string>(platform::RegistryRoot, const std::string&)> registrySubkeys =
        platform::registrySubkeys;
    std::function<std::optional<std::string>()> userDocuments = platform::userDocuments;
    std::function<std::optional<std::string>(const std::string&)> linksFollowed = platform::linksFollowed;
    // The name field's bytes as the game's code page reads them.
    std::function<std::string(std::string_view)> decodeName = [](std::string_view bytes) {
        return platform::gameCodePage().decode(bytes);
    };
    // The character this system writes between a folder and a name.
    char separator = platform::PathSeparators.front();
    // The player's words, for the save folders as the chooser lists them.
    rules::Words words = rules::englishWords();
};

} // namespace gamesearch
