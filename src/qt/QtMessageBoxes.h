#pragma once

#include "MessageBoxes.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// The boxes as real modal windows over the program's active window.
class QtMessageBoxes : public MessageBoxes {
public:
    using MessageBoxes::MessageBoxes;

    // The box as it is shown, over `parent`, before it is shown.
    std::unique_ptr<QMessageBox> makeBox(Kind kind, const std::string& text, const std::string& detail,
                                         QWidget* parent) const;
    // The widest the box's detail is made, for the screen it is on.
    static int widestDetail(const QMessageBox& box);

protected:
    void present(Kind kind, const std::string& text, const std::string& detail) override;
};
