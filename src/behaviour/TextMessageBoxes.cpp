#include "TextMessageBoxes.h"

#include "ApplicationTitle.h"

namespace {

std::string captionOf(MessageBoxes::Kind kind)
{
    switch (kind) {
    case MessageBoxes::Kind::Error:
        return "Error";
    case MessageBoxes::Kind::Warning:
        return "Warning";
    case MessageBoxes::Kind::Plain:
        break;
    }
    return ApplicationTitle;
}

} // namespace

void TextMessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    m_text += captionOf(kind) + ": " + text + "\n";
    if (!detail.empty())
        m_text += detail + "\n";
}
