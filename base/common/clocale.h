#pragma once

#include <locale.h>

namespace zorvcommon
{

// The "C" locale for the *_l functions: "." is the decimal point whatever the
// process locale says. Made once and never freed (it is used until the
// library unloads).
inline locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches the calling thread to the "C" locale for the scope, for the
// functions that have no variant taking a locale (printf, sscanf).
class cLocaleScope_t
{
public:
    cLocaleScope_t() : m_previous(uselocale(cLocale())) {}
    ~cLocaleScope_t() { uselocale(m_previous); }
    cLocaleScope_t(const cLocaleScope_t &) = delete;
    cLocaleScope_t &operator=(const cLocaleScope_t &) = delete;

private:
    locale_t m_previous;
};

} // namespace zorvcommon
