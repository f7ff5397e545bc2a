#pragma once

#include "CurrentFolder.h"
#include "ExecutablePath.h"
#include "PathKind.h"
#include "PathOnDisk.h"

#include <functional>
#include <string>
#include <string_view>

// What reading the command line asks of the system. The program uses the
// platform's own; tests hand it fakes or made-up files.
struct CommandLineServices {
    std::function<rules::PathKind(const std::string&)> pathKind = platform::pathKind;
    std::string_view separators = platform::PathSeparators;
    std::function<bool(const std::string&)> enterFolder = platform::setCurrentFolder;
    // The file whose version resource --version reads.
    std::string programFile = platform::executablePath();
};
