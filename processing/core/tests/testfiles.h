#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace corvel_test
{

// The whole contents of a file the test wrote, or a marker that no output
// can match when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace corvel_test
