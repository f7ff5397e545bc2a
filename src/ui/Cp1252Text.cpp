/*
 * Converts between the Windows-1252 bytes and Qt text by way of UTF-32, so that each character is
 * one element in between.
 */
#include "Cp1252Text.h"

#include "Cp1252.h"

#include <QList>

QString fromCp1252(const std::string& bytes)
{
    const std::u32string text = rules::decodeCp1252(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> toCp1252(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    std::u32string wide(codePoints.begin(), codePoints.end());
    return rules::encodeCp1252(wide);
}
