#include "AutoSelectLineEdit.h"

#include <QFocusEvent>

void AutoSelectLineEdit::setTextAsEntered(const QString& text)
{
    setText(text);
    if (hasFocus())
        selectAll();
}

void AutoSelectLineEdit::focusInEvent(QFocusEvent* event)
{
    // A menu closing or a popup going away hands the focus back mid-edit;
    // the selection the user had stays.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
    QLineEdit::focusInEvent(event);
}
