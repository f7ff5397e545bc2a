/*
 * Reads the bytes as Windows-1252 and writes them out as UTF-8.
 */
#include "SystemCharacterSet.h"

#include "Cp1252.h"
#include "Utf8.h"

namespace platform {

std::string fromSystemCharacterSet(std::string_view bytes)
{
    return rules::encodeUtf8(rules::decodeCp1252(bytes));
}

} // namespace platform
