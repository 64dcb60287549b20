#include "processing/core/deviceoutput.h"

#include <QFile>
#include <QFileInfo>

namespace corvel {

QString basePath(const QString& path)
{
    const QString suffix = QFileInfo(path).completeSuffix();
    if (suffix.isEmpty())
        return path;
    return path.left(path.size() - suffix.size() - 1);
}

struct deviceOutput_t::private_t {
    QFile* file = nullptr;
    QString outputFile;
    QString errorString;
};

deviceOutput_t::deviceOutput_t(QObject* parent) : QObject(parent), d(new private_t)
{
}

deviceOutput_t::~deviceOutput_t()
{
    close();
}

void deviceOutput_t::setInputFile(const QString& inputFile)
{
    d->outputFile = makeOutputPath(basePath(inputFile));
}

void deviceOutput_t::setSettings(const deviceSettings_t*)
{
}

bool deviceOutput_t::receivesData() const
{
    return false;
}

bool deviceOutput_t::receivesSatData() const
{
    return false;
}

bool deviceOutput_t::receivesLbandData() const
{
    return false;
}

void deviceOutput_t::receiveData(double, const dataValues_t&)
{
}

void deviceOutput_t::receiveSatData(double, const satDataValues_t&)
{
}

void deviceOutput_t::receiveLbandData(double, const satDataValues_t&)
{
}

const QString& deviceOutput_t::outputFile() const
{
    return d->outputFile;
}

void deviceOutput_t::setOutputFile(const QString& outputFile)
{
    d->outputFile = outputFile;
}

const QString& deviceOutput_t::errorString() const
{
    return d->errorString;
}

void deviceOutput_t::setErrorString(const QString& errorString)
{
    d->errorString = errorString;
}

bool deviceOutput_t::isOpen() const
{
    return d->file != nullptr;
}

bool deviceOutput_t::open()
{
    close();
    d->file = new QFile(d->outputFile, this);
    // Binary mode: the CR LF line ends are part of the files and are
    // written byte for byte.
    if (!d->file->open(QIODevice::WriteOnly)) {
        d->errorString =
            QStringLiteral("Failed to open %1: %2").arg(d->outputFile, d->file->errorString());
        close();
        return false;
    }
    writeHeader();
    return true;
}

void deviceOutput_t::flush()
{
    if (!d->file)
        return;
    flushData();
    if (d->file && !d->file->flush()) {
        emit outputError(QStringLiteral("Failed to flush data to %1: %2")
                             .arg(d->outputFile, d->file->errorString()));
    }
}

void deviceOutput_t::close()
{
    delete d->file;
    d->file = nullptr;
}

void deviceOutput_t::writeHeader()
{
}

void deviceOutput_t::flushData()
{
}

void deviceOutput_t::writeData(const QByteArray& data)
{
    if (!d->file)
        return;
    if (d->file->write(data) != data.size()) {
        emit outputError(QStringLiteral("Failed to write to %1: %2")
                             .arg(d->outputFile, d->file->errorString()));
    }
}

void deviceOutput_t::rewriteData(const QByteArray& data)
{
    if (!d->file)
        return;
    if (!d->file->resize(0) || !d->file->seek(0)) {
        emit outputError(QStringLiteral("Failed to write to %1: %2")
                             .arg(d->outputFile, d->file->errorString()));
        return;
    }
    writeData(data);
}

} // namespace corvel
