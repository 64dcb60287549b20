/*
 * Turns GPS almanacs into YUMA text and back. Writing walks the fields in field_t order, and
 * reading matches line labels against the same Labels table, so both directions agree on the
 * labels. The reader collects values into a single record and marks each parsed field in a bit
 * mask; once the mask is full it emits foundAlmanac and starts over. That state lives in private_t
 * and survives between calls, as do the line counter and the reference time used to resolve weeks.
 */
#include "devicelink/satellites/yuma.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/almmgr.h"

#include <cmath>
#include <limits>

namespace quelt_common_qt
{

namespace
{

constexpr int LabelWidth = 27;
constexpr int MaxLineLength = 80;

// The order serves as the index into Labels, as the bit position in the reader's mask, and as the
// range the writer loops over from fieldEccentricity up to fieldWeek. A new real-valued field
// belongs between those two and also needs a case in realMember.
enum field_t {
    fieldId,
    fieldHealth,
    fieldEccentricity,
    fieldToa,
    fieldInclination,
    fieldOmegaDot,
    fieldSqrtA,
    fieldOmega0,
    fieldArgPerigee,
    fieldMeanAnom,
    fieldAf0,
    fieldAf1,
    fieldWeek,
    fieldCount
};

// Labels in output order, indexed by field_t.
const char *const Labels[fieldCount] = {
    "ID:",
    "Health:",
    "Eccentricity:",
    "Time of Applicability(s):",
    "Orbital Inclination(rad):",
    "Rate of Right Ascen(r/s):",
    "SQRT(A)  (m 1/2):",
    "Right Ascen at Week(rad):",
    "Argument of Perigee(rad):",
    "Mean Anom(rad):",
    "Af0(s):",
    "Af1(s/s):",
    "week:",
};

// The double members of the real-valued fields (not the time of applicability).
double almanacGps_t::*realMember(int field)
{
    // Identifier, health, time of applicability and week yield null, which must not be applied to
    // a record; callers handle those fields first.
    switch (field) {
    case fieldEccentricity:
        return &almanacGps_t::eccentricity;
    case fieldInclination:
        return &almanacGps_t::inclination;
    case fieldOmegaDot:
        return &almanacGps_t::omegaDot;
    case fieldSqrtA:
        return &almanacGps_t::sqrtA;
    case fieldOmega0:
        return &almanacGps_t::omega0;
    case fieldArgPerigee:
        return &almanacGps_t::argPerigee;
    case fieldMeanAnom:
        return &almanacGps_t::meanAnom;
    case fieldAf0:
        return &almanacGps_t::af0;
    case fieldAf1:
        return &almanacGps_t::af1;
    default:
        return nullptr;
    }
}

QString label(int field)
{
    return QString::fromLatin1(Labels[field]).leftJustified(LabelWidth, QLatin1Char(' '));
}

QString twoDigits(unsigned v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A minus sign takes the place of the blank in front of the value.
QString realText(double value, const QString &number)
{
    return value < 0 ? number : QLatin1Char(' ') + number;
}

} // namespace

void writeYumaAlmanac(const almanacGps_t &alm, QTextStream &out)
{
    // Week 2200 is written as 152.
    const unsigned week = alm.gpsWeek % 1024;
    out << "******** Week " << week << " almanac for PRN-" << twoDigits(alm.prn) << " ********\n";
    out << label(fieldId) << ' ' << twoDigits(alm.prn) << '\n';
    out << label(fieldHealth) << ' ' << QStringLiteral("%1").arg(alm.health, 3, 10, QLatin1Char('0')) << '\n';
    for (int field = fieldEccentricity; field < fieldWeek; ++field) {
        // The time of applicability has no pointer in realMember. It is not negative, hence the
        // constant 0 that makes realText add the blank.
        if (field == fieldToa) {
            out << label(field) << realText(0, QString::number(double(alm.gpsWeekSec), 'f', 4)) << '\n';
            continue;
        }
        const double value = alm.*realMember(field);
        out << label(field) << realText(value, QString::asprintf("%.11g", value)) << '\n';
    }
    out << label(fieldWeek) << "  " << week << '\n';
    out << '\n';
}

void writeAllYumaAlmanacs(const almMgrGps_t &store, QTextStream &out)
{
    for (unsigned prn = 1; prn <= 32; ++prn)
        if (const almanacGps_t *alm = store.almanac(prn))
            writeYumaAlmanac(*alm, out);
}

struct yumaAlmanacReader_t::private_t {
    // Not cleared between records: one is emitted only after each field has been parsed anew, so
    // leftovers are overwritten first.
    almanacGps_t record;
    unsigned seen = 0; // bit per field_t
    qint64 lineNumber = 0;
    qint64 maxLines = 2000;
    double referenceTime = std::numeric_limits<double>::quiet_NaN();

    int referenceWeek() const
    {
        int week = 0;
        double seconds = 0;
        unixToGpsTime(std::isnan(referenceTime) ? systemTimestamp() : referenceTime, week, seconds);
        return week;
    }

    // Stores one value; false when it does not parse.
    bool take(int field, const QString &text)
    {
        bool ok = false;
        switch (field) {
        case fieldId:
        case fieldHealth: {
            const unsigned v = text.toUInt(&ok, 10);
            if (ok)
                (field == fieldId ? record.prn : record.health) = quint8(v);
            break;
        }
        case fieldWeek: {
            const unsigned v = text.toUInt(&ok, 10);
            if (ok)
                record.gpsWeek = quint16(resolveWeek(v, referenceWeek()));
            break;
        }
        case fieldToa: {
            // The range is tested before the cast because converting an out-of-range double to an
            // integer is undefined; NaN fails the test too. A fraction is dropped.
            const double v = text.toDouble(&ok);
            // Seconds of a week: never negative, and within what 32 bits hold.
            ok = ok && v >= 0 && v < 4294967296.0;
            if (ok)
                record.gpsWeekSec = quint32(v);
            break;
        }
        default: {
            const double v = text.toDouble(&ok);
            if (ok)
                record.*realMember(field) = v;
            break;
        }
        }
        return ok;
    }
};

yumaAlmanacReader_t::yumaAlmanacReader_t(QObject *parent) : QObject(parent), d(new private_t) {}

// Defined here because unique_ptr needs the complete private_t to delete it.
yumaAlmanacReader_t::~yumaAlmanacReader_t() = default;

unsigned yumaAlmanacReader_t::resolveWeek(unsigned week, int referenceWeek)
{
    if (week >= 1024)
        return week;
    // Rounding lets the result fall on either side of the reference: with reference 2047, week 1
    // gives 2046 / 1024, rounded to 2, hence 2049. Week 1000 with reference 100 would round to -1,
    // and the clamp keeps it at 1000.
    const long long rollovers = std::llround((double(referenceWeek) - double(week)) / 1024.0);
    const long long full = (long long)week + 1024 * std::max(0LL, rollovers);
    return unsigned(full);
}

void yumaAlmanacReader_t::readLine(QTextStream &in)
{
    if (in.atEnd())
        return;
    const QString line = in.readLine(MaxLineLength).trimmed();
    ++d->lineNumber;
    if (line.isEmpty())
        return;
    // A heading line begins a new block, so fields gathered from an unfinished one are discarded.
    if (line.startsWith(QLatin1Char('*'))) {
        d->seen = 0;
        return;
    }
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const QString lineLabel = line.left(colon + 1);
    int field = 0;
    while (field < fieldCount && lineLabel.compare(QLatin1String(Labels[field]), Qt::CaseInsensitive) != 0)
        ++field;
    // An unknown label or unparsable value sets no bit, so a field not yet seen still holds the
    // record back.
    if (field == fieldCount || !d->take(field, line.mid(colon + 1).trimmed()))
        return;
    d->seen |= 1u << field;
    // With 13 fields the full mask is 0x1FFF. It is cleared before the signal so that a slot
    // calling back into the reader starts on an empty set.
    if (d->seen == (1u << fieldCount) - 1) {
        d->seen = 0;
        emit foundAlmanac(d->record);
    }
}

void yumaAlmanacReader_t::readAll(QTextStream &in)
{
    // The counter carries over between calls, so the limit covers them together, not each stream
    // by itself.
    while (!in.atEnd() && (d->maxLines <= 0 || d->lineNumber < d->maxLines))
        readLine(in);
}

qint64 yumaAlmanacReader_t::lineNumber() const
{
    return d->lineNumber;
}

void yumaAlmanacReader_t::setLineNumber(qint64 lineNumber)
{
    d->lineNumber = lineNumber;
}

qint64 yumaAlmanacReader_t::maxLines() const
{
    return d->maxLines;
}

void yumaAlmanacReader_t::setMaxLines(qint64 maxLines)
{
    d->maxLines = maxLines;
}

double yumaAlmanacReader_t::referenceTime() const
{
    return d->referenceTime;
}

void yumaAlmanacReader_t::setReferenceTime(double unixSeconds)
{
    d->referenceTime = unixSeconds;
}

} // namespace quelt_common_qt
