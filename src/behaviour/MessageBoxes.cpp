#include "MessageBoxes.h"

#include "ApplicationTitle.h"

std::string MessageBoxes::caption(Kind kind)
{
    switch (kind) {
    case Kind::Error:
        return "Error";
    case Kind::Warning:
        return "Warning";
    case Kind::Plain:
        break;
    }
    return ApplicationTitle;
}

void MessageBoxes::show(Kind kind, const std::string& text, const std::string& detail)
{
    if (!m_dismissing)
        present(kind, text, detail);
}
