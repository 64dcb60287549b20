/*
 * Writes and reads files in a temporary folder and builds small XML definition texts for them.
 */
#include "geodesy/core/tests/definitionfiles.h"

#include <QFile>

#include <gtest/gtest.h>

definitionFolder_t::definitionFolder_t() = default;

void definitionFolder_t::write(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.fileName());
    file.write(content);
}

QByteArray definitionFolder_t::read(const QString &name) const
{
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray datumsFile(const QByteArray &datums)
{
    return "<geodesy>\n <datums>\n" + datums + " </datums>\n</geodesy>\n";
}

QByteArray standardDatum(const char *id, const char *name)
{
    // id and name are inserted unescaped, so they must not contain quotes, ampersands or angle
    // brackets.
    return QByteArray("  <datum id=\"") + id + "\" type=\"standard\" name=\"" + name +
           "\" ellipsoid=\"wgs84\"><standardName>WGS84</standardName></datum>\n";
}
