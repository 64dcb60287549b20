#pragma once

#include <QByteArray>

namespace corvel
{

// Appends a number in fixed-point notation with the given count of decimals
// (no point when 0), byte for byte as QByteArray::number(value, 'f',
// decimals) writes it, exact halves rounded away from zero included, but
// without building a byte array per number.
void appendFixed(QByteArray &text, double value, int decimals);

// The same text written to `out`, which must have room for
// MaxFastFixedLength bytes; returns its length, or -1 for the rare numbers
// that only appendFixed writes (not finite, very large, many decimals).
constexpr int MaxFastFixedLength = 40;
int writeFixed(char *out, double value, int decimals);

// Writes "MM/dd/yyyy hh:mm:ss.zzz" of a UTC time given as whole seconds since
// 1970 (a 64-bit count, the same time the "Unix Time" column shows) and
// milliseconds. Times outside the four-digit years are held at the first or
// last millisecond of them. The date text is kept for the day it belongs to,
// since consecutive epochs almost always share it.
class utcTimeText_t
{
public:
    static constexpr int Length = 23;
    // 0000-01-01 00:00:00 and 9999-12-31 23:59:59 UTC.
    static constexpr qint64 FirstSecond = -62167219200;
    static constexpr qint64 LastSecond = 253402300799;

    void append(QByteArray &text, qint64 seconds, int milliseconds);
    // Writes the Length bytes of the text to `line`.
    void write(char *line, qint64 seconds, int milliseconds);

private:
    qint64 m_day = -1;
    char m_date[10] = {}; // "MM/dd/yyyy"
};

} // namespace corvel
