#include "PlayerWords.h"

#include "CatalogueLanguage.h"
#include "CatalogueWords.h"
#include "Utf16.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace platform {

namespace {

// The user's display languages in the user's order, as BCP 47 names
// ("de-DE"). Under Wine, the language of the process's Unix locale.
std::vector<std::string> displayLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    // Names, each ended by a zero, and a zero after the last.
    std::vector<std::string> languages;
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        languages.push_back(utf8From(std::wstring_view(names).substr(at, end - at)));
        at = end == std::wstring::npos ? end : end + 1;
    }
    return languages;
}

// The catalogues travel in the program's own file, each an RCDATA resource
// named CATALOGUE_ and the language ("CATALOGUE_ZH_CN"): the program stays
// one file, and a catalogue is read where Windows maps it, never copied.
std::optional<std::string_view> embeddedCatalogue(const std::string& language)
{
    std::wstring name = L"CATALOGUE_";
    for (const char c : language)
        name += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    HRSRC found = ::FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found)
        return std::nullopt;
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(bytes), ::SizeofResource(nullptr, found));
}

} // namespace

rules::Words playerWords()
{
    return rules::catalogueWords([]() -> std::string_view {
        const auto language = rules::catalogueLanguage(
            displayLanguages(), [](const std::string& name) { return embeddedCatalogue(name).has_value(); });
        if (!language)
            return {};
        return embeddedCatalogue(*language).value_or(std::string_view());
    });
}

} // namespace platform
