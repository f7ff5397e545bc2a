#pragma once

#include <QString>
#include <optional>
#include <string>

// Names travel as Windows-1252 bytes, the game's character set, and are
// shown as text.
QString fromCp1252(const std::string& bytes);

// The bytes for the text, or nothing when a character has no byte.
std::optional<std::string> toCp1252(const QString& text);
