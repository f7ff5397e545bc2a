#include "MessageBoxes.h"

void MessageBoxes::show(Kind kind, const std::string& text, const std::string& detail)
{
    if (!m_dismissing)
        present(kind, text, detail);
}
