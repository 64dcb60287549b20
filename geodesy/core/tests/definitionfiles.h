#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A throw-away folder of definition files for the tests.
class definitionFolder_t
{
public:
    definitionFolder_t();

    bool isValid() const { return m_dir.isValid(); }
    std::string path() const { return m_dir.path().toStdString(); }
    std::string filePath(const QString &name) const { return m_dir.filePath(name).toStdString(); }

    // Writes a file of the folder.
    void write(const QString &name, const QByteArray &content);
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// A definition file holding one "datums" section with the given elements.
QByteArray datumsFile(const QByteArray &datums);
// One standard datum element of the fake plug-in.
QByteArray standardDatum(const char *id, const char *name);
