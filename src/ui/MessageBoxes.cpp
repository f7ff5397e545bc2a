/*
 * Passes a message on to `present` unless `m_dismissing` is set.
 */
#include "MessageBoxes.h"

void MessageBoxes::show(Kind kind, const QString& text, const QString& detail)
{
    if (!m_dismissing)
        present(kind, text, detail);
}
