#pragma once

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

namespace quelt_common_qt
{

// A record that a scanner's examineFile found worth keeping; subclasses add
// the content.
class scanFile_t
{
public:
    virtual ~scanFile_t() = default;
};

// Walks a list of folders in a worker thread and hands the records its
// subclass keeps back to the owner's thread, one filesReceived per record.
class fileScanner_t : public QObject
{
    Q_OBJECT

public:
    class scanThread_t;
    class event_t;

    explicit fileScanner_t(QObject *parent = nullptr);
    ~fileScanner_t() override;

    // The path list and the recursive flag are frozen while a scan runs.
    void addPath(const QString &path);
    void clearPaths();
    const QStringList &paths() const;
    void setRecursive(bool on);
    bool isRecursive() const;

    bool isScanning() const;
    void startScan();
    // Returns at once; the worker stops at its next check.
    void cancelScan();

    // Oldest received record, or null; the caller owns it.
    scanFile_t *takeScanFile();
    void discardScanFiles();

    bool event(QEvent *e) override;

signals:
    void scanStarted();
    void scanFinished();
    void filesReceived();

protected:
    // Runs in the worker thread for every entry of the folder being scanned;
    // false leaves that folder. Must not touch the owner's GUI objects.
    virtual bool examineFile(const QFileInfo &info) = 0;
    // From examineFile: hands a record to the owner's thread, which owns it
    // from then on.
    void postFile(scanFile_t *file);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
