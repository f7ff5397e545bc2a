#pragma once

#include "ExecutablePath.h"
#include "Logo.h"
#include "Words.h"

#include <span>
#include <string>

// What the About window shows besides its fixed texts. The program uses
// its own; tests hand the window made-up ones.
struct AboutSources {
    // The executable file whose version resource gives the version and copyright lines.
    std::string versionFile = platform::executablePath();
    // The logo, a JPEG picture.
    std::span<const unsigned char> logo = logoJpeg();
    // The player's words for the window's own texts.
    rules::Words words = rules::englishWords();
};
