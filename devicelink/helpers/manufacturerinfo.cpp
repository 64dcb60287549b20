/*
 * Reads the vendor and product names from two text files in a folder that can be replaced at run
 * time. A mutex guards the replacement path, while the file reads work on a copy taken once per
 * call, so both files come from the same folder.
 */
#include "devicelink/helpers/manufacturerinfo.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace quelt_common_qt
{

namespace
{

const char *const DefaultRoot = "/sys/class/dmi/id";

QMutex rootMutex;
QString rootOverride;

bool readTableFile(const QString &path, QString &value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("Could not read %s\n", QFile::encodeName(path).constData());
        std::fflush(stdout);
        return false;
    }
    QByteArray bytes = file.readAll();
    // Only one line end is removed; an empty file succeeds with an empty value.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    value = QString::fromUtf8(bytes);
    return true;
}

} // namespace

void setManufacturerInfoRoot(const QString &root)
{
    QMutexLocker lock(&rootMutex);
    rootOverride = root;
}

QString manufacturerInfoRoot()
{
    QMutexLocker lock(&rootMutex);
    return rootOverride.isEmpty() ? QString::fromLatin1(DefaultRoot) : rootOverride;
}

int checkManufacturerInfo(QString &model, QString &manufacturer)
{
    const QString root = manufacturerInfoRoot();
    // Both are read before either is stored, so a failure changes neither.
    QString vendor;
    QString product;
    // The vendor comes first, so when both files are missing only sys_vendor is named in the
    // output.
    if (!readTableFile(root + QLatin1String("/sys_vendor"), vendor))
        return 1;
    if (!readTableFile(root + QLatin1String("/product_name"), product))
        return 1;
    manufacturer = vendor;
    model = product;
    return 0;
}

} // namespace quelt_common_qt
