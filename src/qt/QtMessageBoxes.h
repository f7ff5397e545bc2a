#pragma once

#include "MessageBoxes.h"

#include <QString>

class QWidget;

// The boxes as real modal windows over the program's active window.
class QtMessageBoxes : public MessageBoxes {
public:
    static QString caption(Kind kind);

protected:
    void present(Kind kind, const std::string& text, const std::string& detail) override;
};
