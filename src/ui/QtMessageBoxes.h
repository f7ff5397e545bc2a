#pragma once

#include "MessageBoxes.h"

class QWidget;

// The boxes as real modal windows over the program's active window.
class QtMessageBoxes : public MessageBoxes {
public:
    static QString caption(Kind kind);

protected:
    void present(Kind kind, const QString& text, const QString& detail) override;
};
