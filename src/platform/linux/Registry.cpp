#include "Registry.h"

namespace platform {

// Linux keeps no registry: games are found by their folders alone.
std::optional<std::string> registryText(const RegistryValue&)
{
    return std::nullopt;
}

std::vector<std::string> registrySubkeys(RegistryRoot, const std::string&)
{
    return {};
}

} // namespace platform
