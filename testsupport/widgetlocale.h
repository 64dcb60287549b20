#pragma once

#include <QLocale>
#include <QString>

#include <clocale>
#include <string>

namespace quelt_test
{

// The locale that widgets made from now on take, as the user's LANG gives
// it to a program, until the scope ends. Qt carries its own locale data, so
// a locale needs no installing on the machine for this. The C library takes
// it too where it is installed, with its numbers kept in the "C" way, as the
// programs do at start-up.
class widgetLocale_t
{
public:
    explicit widgetLocale_t(const QString &name)
    {
        if (const char *before = std::setlocale(LC_ALL, nullptr))
            m_beforeC = before;
        QLocale::setDefault(QLocale(name));
        const std::string cName = name == QLatin1String("C") ? "C" : name.toStdString() + ".UTF-8";
        std::setlocale(LC_ALL, cName.c_str());
        std::setlocale(LC_NUMERIC, "C");
    }
    ~widgetLocale_t()
    {
        QLocale::setDefault(m_before);
        std::setlocale(LC_ALL, m_beforeC.c_str());
    }
    widgetLocale_t(const widgetLocale_t &) = delete;
    widgetLocale_t &operator=(const widgetLocale_t &) = delete;

private:
    QLocale m_before;
    std::string m_beforeC;
};

// The locales that number entries are checked in: the C locale, and German,
// whose decimal point is a comma and whose thousands separator is a point.
inline const char *const NumberLocales[] = {"C", "de_DE"};

} // namespace quelt_test
