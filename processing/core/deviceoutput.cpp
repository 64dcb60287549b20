#include "processing/core/deviceoutput.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace corvel
{

QString basePath(const QString &path)
{
    const QString suffix = QFileInfo(path).completeSuffix();
    if (suffix.isEmpty())
        return path;
    return path.left(path.size() - suffix.size() - 1);
}

namespace
{

// Lines collect in memory and reach the file in blocks of about this size.
constexpr int WriteBlockSize = 64 * 1024;

} // namespace

struct deviceOutput_t::private_t {
    // Unbuffered: the output keeps its own buffer (pending), so that every
    // write to the disk is one it checks itself. A full disk first accepts
    // part of a block; the retry of the rest then fails with the real reason,
    // which a buffered file would report as an unknown error.
    QFile *file = nullptr;
    QByteArray pending;
    // The block being written. The two buffers trade places at every write
    // and keep their capacity, so that a long run does not allocate and
    // free a large block (and grow and shrink the heap) for every write.
    QByteArray writing;
    QString outputFile;
    QString errorString;
    // The last open made the file (there was nothing under its name).
    bool createdFile = false;

    void closeFile()
    {
        delete file;
        file = nullptr;
        pending.clear();
        writing.clear();
    }
};

deviceOutput_t::deviceOutput_t(QObject *parent) : QObject(parent), d(new private_t) {}

deviceOutput_t::~deviceOutput_t()
{
    // No one can be told about a failure any more: a last silent attempt.
    if (d->file && !d->pending.isEmpty())
        d->file->write(d->pending);
    d->closeFile();
}

void deviceOutput_t::setInputFile(const QString &inputFile)
{
    d->outputFile = makeOutputPath(basePath(inputFile));
}

void deviceOutput_t::setSettings(const deviceSettings_t *) {}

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

bool deviceOutput_t::receivesRepeatedEpochs() const
{
    return true;
}

void deviceOutput_t::receiveData(double, const dataValues_t &) {}

void deviceOutput_t::receiveSatData(double, const satDataValues_t &) {}

void deviceOutput_t::receiveLbandData(double, const satDataValues_t &) {}

const QString &deviceOutput_t::outputFile() const
{
    return d->outputFile;
}

void deviceOutput_t::setOutputFile(const QString &outputFile)
{
    d->outputFile = outputFile;
}

const QString &deviceOutput_t::errorString() const
{
    return d->errorString;
}

void deviceOutput_t::setErrorString(const QString &errorString)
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
    d->createdFile = false;
    // A symbolic link under the output's name is replaced, never written
    // through: the output belongs beside the input, and the file the link
    // points at (perhaps far away, perhaps someone else's) stays untouched.
    if (QFileInfo(d->outputFile).isSymLink() && !QFile::remove(d->outputFile)) {
        d->errorString = QStringLiteral("Failed to replace the link %1").arg(d->outputFile);
        return false;
    }
    const bool existed = QFileInfo::exists(d->outputFile);
    // O_NOFOLLOW: a link that appears after the check above fails the open
    // instead of redirecting the output.
    const QByteArray name = QFile::encodeName(d->outputFile);
    const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
        d->errorString = QStringLiteral("Failed to open %1: %2").arg(d->outputFile, qt_error_string(errno));
        return false;
    }
    d->createdFile = !existed;
    d->file = new QFile(this);
    // Binary mode: the CR LF line ends are part of the files and are
    // written byte for byte.
    if (!d->file->open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        d->errorString = QStringLiteral("Failed to open %1: %2").arg(d->outputFile, d->file->errorString());
        ::close(handle);
        close();
        return false;
    }
    writeHeader();
    return true;
}

bool deviceOutput_t::createdFile() const
{
    return d->createdFile;
}

void deviceOutput_t::flush()
{
    if (!d->file)
        return;
    flushData();
    // A slot of outputError may have closed the output meanwhile.
    if (d->file)
        writePending("Failed to flush data to %1: %2");
}

void deviceOutput_t::close()
{
    if (d->file)
        writePending("Failed to write to %1: %2");
    d->closeFile();
}

void deviceOutput_t::closeUnfinished()
{
    close();
}

bool deviceOutput_t::writePending(const char *failureText)
{
    // Taken out first: a slot of outputError may close the output, which
    // must not try to write the same bytes again.
    std::swap(d->writing, d->pending);
    d->pending.resize(0);
    // Shared, so that the bytes outlive an output that a slot of
    // outputError deletes.
    const QByteArray bytes = d->writing;
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = d->file->write(data, left);
        if (written <= 0) {
            QString reason = d->file->errorString();
            if (d->file->error() == QFileDevice::NoError || reason.isEmpty())
                reason = QStringLiteral("the file took only part of the data");
            emit outputError(QString::fromLatin1(failureText).arg(d->outputFile, reason));
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void deviceOutput_t::writeHeader() {}

void deviceOutput_t::flushData() {}

void deviceOutput_t::writeData(const QByteArray &data)
{
    if (!d->file)
        return;
    d->pending += data;
    if (d->pending.size() >= WriteBlockSize)
        writePending("Failed to write to %1: %2");
}

void deviceOutput_t::rewriteData(const QByteArray &data)
{
    if (!d->file)
        return;
    d->pending.clear();
    if (!d->file->resize(0) || !d->file->seek(0)) {
        emit outputError(
            QStringLiteral("Failed to write to %1: %2").arg(d->outputFile, d->file->errorString()));
        return;
    }
    writeData(data);
}

} // namespace corvel
