#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace corvel
{

// Ascending order with NaN after every number: a strict weak order even
// when a value is not a number, which std::sort needs to stay in bounds.
inline bool lessNanLast(double a, double b)
{
    return a < b || (a == a && b != b);
}

// A series of differences that a statistics report collects over a whole
// run. Up to a chunk of values stays in memory; every full chunk goes sorted
// into a temporary file as a run, so that a report's memory does not grow
// with the length of the recording. The values come back in ascending order,
// merged from the runs, exactly as sorting them all in memory would give
// them. Without a usable temporary file the values simply stay in memory.
class deltaSeries_t
{
public:
    static constexpr qsizetype DefaultChunkSize = qsizetype(1) << 18;

    // The temporary file goes into `folder`, the system's temporary folder
    // when empty.
    explicit deltaSeries_t(qsizetype chunkSize = DefaultChunkSize, const QString &folder = QString());
    ~deltaSeries_t();
    deltaSeries_t(const deltaSeries_t &) = delete;
    deltaSeries_t &operator=(const deltaSeries_t &) = delete;

    void append(double value);
    qsizetype size() const;
    bool isEmpty() const;
    // Values written to the temporary file so far.
    qsizetype storedValues() const;

    // Calls `visit` with every value in ascending order; false, after
    // visiting only part of them, when the temporary file cannot be read
    // back.
    bool forEachSorted(const std::function<void(double)> &visit);
    // All values, in memory, when the series never went to a file (null
    // otherwise): sorting them in place is the cheapest way then.
    QList<double> *inMemory();

private:
    bool storeChunk();

    struct run_t {
        qint64 offset; // bytes into the file
        qsizetype count;
    };

    qsizetype m_chunkSize;
    QString m_folder;
    QList<double> m_chunk;
    std::vector<run_t> m_runs;
    qsizetype m_stored = 0;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_fileFailed = false;
};

} // namespace corvel
