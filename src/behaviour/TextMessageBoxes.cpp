/*
 * Adds each box's lines to the text and returns without waiting.
 */
#include "TextMessageBoxes.h"

void TextMessageBoxes::present(Kind kind, const std::string& text, const std::string& detail)
{
    m_text += caption(kind) + ": " + text + "\n";
    if (!detail.empty())
        m_text += detail + "\n";
}
