#include "SystemCharacterSet.h"

#include "Cp1252.h"
#include "Utf8.h"

namespace platform {

std::optional<std::string> toSystemCharacterSet(std::string_view utf8)
{
    return rules::encodeCp1252(rules::decodeUtf8(utf8));
}

std::string fromSystemCharacterSet(std::string_view bytes)
{
    return rules::encodeUtf8(rules::decodeCp1252(bytes));
}

} // namespace platform
