#pragma once

#include <optional>
#include <string>
#include <string_view>

// The data of the first version resource (type 16) in a compiled resource
// file (.res): a sequence of entries, each a header of its own length
// (data size, header size, type, name and further fields) followed by the
// data, every entry starting on a four-byte boundary. Nothing when there is
// none or the file is malformed.
std::optional<std::string> versionResourceInResFile(std::string_view res);
