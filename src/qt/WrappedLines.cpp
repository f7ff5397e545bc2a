/*
 * Lets QTextLayout find the breaks in each paragraph of the text, then copies each laid-out line
 * back out as a plain string; nothing is drawn.
 */
#include "WrappedLines.h"

#include <QTextLayout>
#include <QTextOption>

QStringList wrappedLines(const QString& text, const QFont& font, qreal width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it comes before the line's length
            // is read and before the next createLine, which starts where this one ended.
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // The line's length counts the spaces at its break; a paragraph of spaces alone ends
            // up as one empty line.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines.append(piece);
        }
        layout.endLayout();
        // An empty line of the text lays out as no line at all.
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    return lines;
}
