#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The lines `text` takes when drawn in `font` no wider than `width` pixels:
// its own lines, each broken between words, and inside a word (a long path)
// only where a word alone is wider. A line keeps its leading spaces; a break
// drops the spaces it falls on.
QStringList wrappedLines(const QString& text, const QFont& font, qreal width);
