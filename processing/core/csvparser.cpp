#include "processing/core/csvparser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace corvel
{

namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Powers of ten that a double holds exactly.
const double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal ("-12.345", "7", "3.") whose digits fit in 2^53 and that
// has at most 22 digits after the point: its digits and the power of ten are
// both exact doubles, so one division gives the correctly rounded value,
// the one every exact reader gives. False for anything else.
bool readShortDecimal(const char *first, const char *last, double &value)
{
    const bool negative = first != last && *first == '-';
    const char *c = first + (negative ? 1 : 0);
    std::uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool point = false;
    for (; c != last; ++c) {
        if (*c >= '0' && *c <= '9') {
            if (digits >= (std::uint64_t(1) << 53) / 10)
                return false; // might pass 2^53
            digits = digits * 10 + std::uint64_t(*c - '0');
            ++digitCount;
            fractionDigits += point ? 1 : 0;
        } else if (*c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digitCount == 0 || fractionDigits > 22)
        return false;
    const double number = double(digits) / exactPowersOfTen[fractionDigits];
    value = negative ? -number : number;
    return true;
}

// The whole field must be a finite number in C notation. White space around
// it (a line end left in the last field) makes it no number, as do "nan" and
// "inf", which would only carry garbage into the graph's coordinates.
bool readNumber(const char *first, const char *last, double &value)
{
    if (first == last || isSpace(*first) || isSpace(last[-1]))
        return false;
    // The outputs write short plain decimals: those are worked out directly.
    if (readShortDecimal(first, last, value))
        return true;
    // Longer plain decimals are read directly too, correctly rounded as Qt
    // reads them. Anything else (an exponent, a sign "+", letters) goes
    // through Qt's reader as it always has.
    const char *p = first + (*first == '-' ? 1 : 0);
    bool plain = p != last;
    bool point = false;
    for (const char *c = p; c != last && plain; ++c) {
        if (*c == '.' && !point)
            point = true;
        else if (*c < '0' || *c > '9')
            plain = false;
    }
    if (plain && last - p > (point ? 1 : 0)) {
        double number = 0;
        const auto result = std::from_chars(first, last, number, std::chars_format::fixed);
        if (result.ec == std::errc() && result.ptr == last && std::isfinite(number)) {
            value = number;
            return true;
        }
    }
    bool ok = false;
    const double number = QByteArray::fromRawData(first, int(last - first)).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

struct csvParser_t::private_t {
    QString inputType;
    QSet<QString> columnNames;
    csvColumnMap_t columnMap;
    // The mapped field indexes, ascending and once each: a line is read in
    // one pass up to the last of them.
    std::vector<int> wantedFields;
};

csvParser_t::csvParser_t() : d(new private_t) {}

csvParser_t::~csvParser_t() = default;

const QString &csvParser_t::inputType() const
{
    return d->inputType;
}

const QSet<QString> &csvParser_t::columnNames() const
{
    return d->columnNames;
}

void csvParser_t::setInputType(const QString &inputType)
{
    d->inputType = inputType;
}

void csvParser_t::setColumnNames(const QSet<QString> &columnNames)
{
    d->columnNames = columnNames;
}

bool csvParser_t::mapColumns(const QByteArray &header)
{
    d->columnMap.clear();
    const QList<QByteArray> fields = header.split(',');
    for (int i = 0; i < fields.size(); ++i) {
        // Names are compared untrimmed, as the outputs write them.
        const QString name = QString::fromLatin1(fields.at(i));
        if (d->columnNames.contains(name))
            d->columnMap.insert(name, i);
    }
    d->wantedFields.clear();
    for (const int index : d->columnMap)
        d->wantedFields.push_back(index);
    std::sort(d->wantedFields.begin(), d->wantedFields.end());
    d->wantedFields.erase(std::unique(d->wantedFields.begin(), d->wantedFields.end()), d->wantedFields.end());
    if (d->columnMap.isEmpty())
        return false;
    emit columnsMapped(d->inputType, d->columnMap);
    return true;
}

void csvParser_t::parseLine(const QByteArray &line)
{
    // One pass over the fields, reading only the time and the mapped ones
    // (the line is not split into a byte array per field).
    const char *field = line.constData();
    const char *const end = field + line.size();
    auto fieldEnd = [end](const char *start) {
        const void *comma = std::memchr(start, ',', std::size_t(end - start));
        return comma ? static_cast<const char *>(comma) : end;
    };
    // Lines that do not start with a time (the header, empty or damaged
    // lines) carry nothing to draw.
    const char *next = fieldEnd(field);
    double tstamp = 0;
    if (!readNumber(field, next, tstamp))
        return;

    // Fields come in ascending order: each value goes to the end of a plain
    // map, which the emitted map then takes over whole.
    std::map<int, double> values;
    int index = 0;
    for (const int wanted : d->wantedFields) {
        while (index < wanted && next != end) {
            field = next + 1;
            next = fieldEnd(field);
            ++index;
        }
        if (index < wanted)
            break; // the line ends before this field
        double value = 0;
        if (readNumber(field, next, value))
            values.emplace_hint(values.end(), index, value);
    }
    if (!values.empty())
        emit columnData(d->inputType, tstamp, csvData_t(QMap<int, double>(std::move(values))));
}

} // namespace corvel
