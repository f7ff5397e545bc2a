/*
 * Both sides are upper-cased, so the constant's own spelling does not matter.
 */
#include "LibraryName.h"

#include "Trimming.h"

namespace rules {

bool isLibraryName(std::string_view name)
{
    return upperAscii(name) == upperAscii(LibraryName);
}

} // namespace rules
