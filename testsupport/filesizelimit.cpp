/*
 * Lowers only the soft limit, so the saved value can be put back without privileges; the signal is
 * ignored before the limit drops.
 */
#include "testsupport/filesizelimit.h"

#include <csignal>

namespace quelt_test
{

fileSizeLimit_t::fileSizeLimit_t(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
        return;
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = m_saved;
    limited.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    if (!m_active)
        std::signal(SIGXFSZ, m_savedHandler);
}

fileSizeLimit_t::~fileSizeLimit_t()
{
    if (!m_active)
        return;
    // Limit first, then handler: otherwise an oversized write in between could raise the signal
    // with its old action.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
}

} // namespace quelt_test
