/*
 * Turns version text into numbers, numbers into dotted text, and orders two versions. Parsing and
 * building clear their output first, so a failure leaves it empty rather than stale.
 */
#include "devicelink/helpers/versions.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

namespace quelt_common_qt
{

bool parseVersion(const std::string &text, std::vector<unsigned> &out)
{
    out.clear();
    std::istringstream words(text);
    std::string first, second;
    if (!(words >> first >> second))
        return false;
    std::size_t i = 0;
    // Any run of non-digits separates numbers: "v1-22_7" gives 1, 22 and 7. The cast to unsigned
    // char is needed because isdigit is undefined for negative char values.
    while (i < second.size()) {
        while (i < second.size() && !std::isdigit(static_cast<unsigned char>(second[i])))
            ++i;
        if (i == second.size())
            break;
        unsigned long long value = 0;
        while (i < second.size() && std::isdigit(static_cast<unsigned char>(second[i]))) {
            // Saturate rather than wrap on absurdly long digit runs.
            value = std::min<unsigned long long>(value * 10 + unsigned(second[i] - '0'),
                                                 std::numeric_limits<unsigned>::max());
            ++i;
        }
        out.push_back(unsigned(value));
    }
    return !out.empty();
}

bool buildVersion(QString &out, const std::vector<unsigned> &numbers)
{
    out.clear();
    if (numbers.size() < 3)
        return false;
    QStringList parts;
    for (unsigned n : numbers)
        parts << QString::number(n);
    out = parts.join(QLatin1Char('.'));
    return true;
}

int versionCompare(const std::vector<unsigned> &a, const std::vector<unsigned> &b)
{
    // The first differing number decides, compared as a number and not as text: {1, 10} sorts
    // after {1, 9, 9}. If neither list sorts before the other, they are equal.
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()))
        return -1;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()))
        return 1;
    return 0;
}

} // namespace quelt_common_qt
