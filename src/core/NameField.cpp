/*
 * Reads and overwrites one fixed-width field of an image held as a string, checking lengths before
 * it touches a byte.
 */
#include "NameField.h"

#include "Trimming.h"

#include <stdexcept>

namespace rules {

bool holdsNameField(std::string_view image)
{
    return image.size() >= NameFieldIndex + NameFieldWidth;
}

std::string readNameField(std::string_view image)
{
    // substr throws for a start past the end, so a shorter image is answered here.
    if (image.size() <= NameFieldIndex)
        return {};
    return trimRight(image.substr(NameFieldIndex, NameFieldWidth));
}

std::string patchNameField(std::string image, std::string_view name)
{
    if (name.empty() || name.size() > NameFieldWidth)
        throw std::invalid_argument("a save-folder name has one to three characters");
    if (!holdsNameField(image))
        throw std::invalid_argument("the image does not hold the save-folder field");
    std::string padded(name);
    // "AB" becomes A, B, zero: always the field's width, so no later byte of the image moves.
    padded.resize(NameFieldWidth, '\0');
    image.replace(NameFieldIndex, NameFieldWidth, padded);
    return image;
}

} // namespace rules
