#pragma once

#include <QString>

#include <ostream>

// Readable QStrings in test failure messages. Every test file of the program
// includes this first, so that each test program has one printer for QString.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
