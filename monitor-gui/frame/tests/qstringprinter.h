#pragma once

#include <QString>

#include <ostream>

// Readable QStrings in test failure messages. Every test file of a program
// includes this first: a file without it would give the program a second,
// unreadable printer for QString.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
