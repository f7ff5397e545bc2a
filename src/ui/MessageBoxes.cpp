#include "MessageBoxes.h"

void MessageBoxes::show(Kind kind, const QString& text)
{
    if (!m_dismissing)
        present(kind, text);
}
