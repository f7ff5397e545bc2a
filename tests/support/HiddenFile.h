#pragma once

#include <string>

// Hides a file the way the system does: Linux hides a name that starts with a
// dot, which the file must already have; Windows hides a file that carries
// the hidden attribute, whatever its name (Wine 8 gives it to dot files of
// itself, Wine 10 does not).
void hideFile(const std::string& path);
