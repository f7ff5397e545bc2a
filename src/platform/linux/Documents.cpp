/*
 * Reports that no documents folder is known, and resolves a path to its absolute, link-free form,
 * or nothing when realpath fails.
 */
#include "Documents.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {

std::optional<std::string> userDocuments()
{
    return std::nullopt;
}

std::optional<std::string> linksFollowed(const std::string& path)
{
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
    if (!real)
        return std::nullopt;
    return std::string(real.get());
}

} // namespace platform
