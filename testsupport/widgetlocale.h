#pragma once

#include <QLocale>
#include <QString>

namespace quelt_test
{

// The locale that widgets made from now on take, as the user's LANG gives
// it to a program, until the scope ends. Qt carries its own locale data, so
// a locale needs no installing on the machine for this.
class widgetLocale_t
{
public:
    explicit widgetLocale_t(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~widgetLocale_t() { QLocale::setDefault(m_before); }
    widgetLocale_t(const widgetLocale_t &) = delete;
    widgetLocale_t &operator=(const widgetLocale_t &) = delete;

private:
    QLocale m_before;
};

// The locales that number entries are checked in: the C locale, and German,
// whose decimal point is a comma and whose thousands separator is a point.
inline const char *const NumberLocales[] = {"C", "de_DE"};

} // namespace quelt_test
