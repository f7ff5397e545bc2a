#include "InstalledCatalogues.h"

#include <libintl.h>
#include <unistd.h>

namespace platform {

std::vector<std::string> installedCatalogues(const char* domain, std::span<const std::string> languages)
{
    // Asked with no folder, the C library names the one it reads from.
    const std::string folder = bindtextdomain(domain, nullptr);
    std::vector<std::string> installed;
    for (const std::string& language : languages) {
        const std::string catalogue = folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
        if (access(catalogue.c_str(), R_OK) == 0)
            installed.push_back(language);
    }
    return installed;
}

} // namespace platform
