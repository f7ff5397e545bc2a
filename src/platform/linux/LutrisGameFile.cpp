#include "LutrisGameFile.h"

#include <exception>
#include <yaml-cpp/yaml.h>

namespace platform {
namespace {

std::string scalar(const YAML::Node& node)
{
    return node.IsDefined() && node.IsScalar() ? node.Scalar() : std::string();
}

} // namespace

std::optional<LutrisGame> readLutrisGame(std::string_view text)
{
    // The file is anyone's to edit: whatever the library makes of it,
    // a file it cannot read is no game.
    try {
        const YAML::Node file = YAML::Load(std::string(text));
        if (!file.IsMap())
            return std::nullopt;
        const YAML::Node game = file["game"];
        if (!game.IsDefined() || !game.IsMap())
            return std::nullopt;
        LutrisGame found{scalar(game["exe"]), scalar(game["prefix"])};
        if (found.exe.empty() && found.prefix.empty())
            return std::nullopt;
        return found;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace platform
