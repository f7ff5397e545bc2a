#pragma once

#include "MessageBoxes.h"

#include <string>

// The boxes of a run that shows no window, such as one that only prints its
// version: what each box would say is kept as lines of text, to be printed
// with the rest.
class TextMessageBoxes : public MessageBoxes {
public:
    using MessageBoxes::MessageBoxes;

    const std::string& text() const { return m_text; }

protected:
    void present(Kind kind, const std::string& text, const std::string& detail) override;

private:
    std::string m_text;
};
