/*
 * Swaps in SIG_IGN and keeps the former action, which the destructor reinstates only if that swap
 * succeeded.
 */
#include "IgnoredSignal.h"

namespace platform {

IgnoredSignal::IgnoredSignal(int signal) : m_signal(signal)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    m_changed = ::sigaction(m_signal, &ignore, &m_previous) == 0;
}

IgnoredSignal::~IgnoredSignal()
{
    if (m_changed)
        ::sigaction(m_signal, &m_previous, nullptr);
}

} // namespace platform
