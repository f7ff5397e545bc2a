#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The made-up catalogues as msgfmt compiled them, in the folder layout
// gettext reads (LANGUAGE/LC_MESSAGES/cases-LANGUAGE.mo): little-endian, as
// msgfmt writes them on the machines the program runs on, and the same in
// big-endian order in the folder "big-endian".
inline std::string catalogueFile(const std::string& folder, const std::string& language)
{
    return folder + "/" + language + "/LC_MESSAGES/cases-" + language + ".mo";
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
