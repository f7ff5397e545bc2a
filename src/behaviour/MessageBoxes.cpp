/*
 * Captions each box by its kind, and presents none while m_dismissing is set.
 */
#include "MessageBoxes.h"

#include "ApplicationTitle.h"

MessageBoxes::MessageBoxes(rules::Words words)
    : m_words(std::move(words))
{
}

std::string MessageBoxes::caption(Kind kind) const
{
    switch (kind) {
    case Kind::Error:
        return m_words.text("Error");
    case Kind::Warning:
        return m_words.text("Warning");
    case Kind::Plain:
        break;
    }
    // Plain boxes end here, with a title that skips the player's words.
    return ApplicationTitle;
}

void MessageBoxes::show(Kind kind, const std::string& text, const std::string& detail)
{
    if (!m_dismissing)
        present(kind, text, detail);
}
