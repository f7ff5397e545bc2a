#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folders of this system that places where games lie are found below,
// each answered only where the system has it, as the system writes paths.
struct BaseFolders {
    // The home of the user on Linux; its XDG data and configuration
    // folders, as the environment names them or else their defaults below
    // the home; and the Wine prefix the environment names.
    std::optional<std::string> home;
    std::optional<std::string> dataHome;
    std::optional<std::string> configHome;
    std::optional<std::string> winePrefix;
    // Windows' folders for 32-bit programs and for its own kind.
    std::optional<std::string> programFilesX86;
    std::optional<std::string> programFiles;
    // The homes of the system's other users, which are never entered.
    std::vector<std::string> otherHomes;
};

// The value of an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> environmentVariable(const std::string& name);

// This system's base folders for the user the environment describes.
BaseFolders baseFolders(const Environment& environment);

} // namespace platform
