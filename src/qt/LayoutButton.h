#pragma once

#include "LayoutRect.h"

#include <QPushButton>
#include <QStyle>

// A push button at its place of the layout. Enter is bound to none of them
// by focus alone: a window that wants one for Enter makes it its default.
inline QPushButton* layoutButton(const QString& caption, QWidget* parent, const layout::Place& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(layoutRect(place));
    button->setAutoDefault(false);
    return button;
}

// The width a button needs for its caption: the text as the button's font
// draws it, in the frame and margin its style draws round it. The style's
// own wish for a wider button is left out, so that the layout's width holds
// wherever the caption fits it.
inline int buttonNeed(const QPushButton* button)
{
    const QStyle* style = button->style();
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(caption) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
           + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}
