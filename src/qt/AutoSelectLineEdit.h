#pragma once

#include <QLineEdit>

// An edit box that selects its whole text whenever it takes the focus other
// than by a click, as the edit boxes of the game's own system do, so that
// typing replaces what it holds. A click places the cursor as usual.
class AutoSelectLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Replaces the text; when the box has the focus already, the new text is
    // selected as if the box had just taken it.
    void setTextAsEntered(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
