/*
 * Turns each display language into catalogue names, the most exact first, and returns the first
 * one that hasCatalogue accepts. All names of one language are tried before the next language, so
 * a plain "de" for the user's first choice wins over an exact match for the second.
 */
#include "CatalogueLanguage.h"

#include <string_view>

namespace rules {

namespace {

std::vector<std::string> subtags(std::string_view tag)
{
    std::vector<std::string> parts;
    while (!tag.empty()) {
        const std::size_t end = tag.find_first_of("-_");
        parts.emplace_back(tag.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // The separator goes too, so "de-" leaves nothing and gives the single part "de".
        tag.remove_prefix(end + 1);
    }
    return parts;
}

std::string gettextName(const std::vector<std::string>& parts)
{
    std::string name;
    for (const std::string& part : parts)
        name += (name.empty() ? "" : "_") + part;
    return name;
}

// A script subtag is four letters ("Hans", "Latn"); a region two letters or
// three digits.
bool isScript(const std::string& subtag)
{
    return subtag.size() == 4;
}

} // namespace

std::optional<std::string> catalogueLanguage(const std::vector<std::string>& displayLanguages,
                                             const std::function<bool(const std::string&)>& hasCatalogue)
{
    for (const std::string& tag : displayLanguages) {
        std::vector<std::string> parts = subtags(tag);
        if (parts.empty() || parts.front().empty())
            continue;
        std::vector<std::string> names{gettextName(parts)};
        // The size is tested first because parts[2] is read below. "zh-Hans-CN" tries zh_Hans_CN,
        // zh_CN, then zh.
        if (parts.size() > 2 && isScript(parts[1]))
            names.push_back(parts[0] + "_" + parts[2]);
        names.push_back(parts[0]);
        for (const std::string& name : names) {
            if (hasCatalogue(name))
                return name;
        }
    }
    return std::nullopt;
}

} // namespace rules
