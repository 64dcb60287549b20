#pragma once

#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryFile;

namespace corvel
{

// The points of one curve, kept in a temporary file instead of memory so
// that runs of any length draw without growing memory. Each point is x then
// y as two native doubles; the file is created with the first point in the
// system's temporary folder and removed with the store.
class pointStore_t
{
public:
    pointStore_t();
    ~pointStore_t();
    pointStore_t(const pointStore_t &) = delete;
    pointStore_t &operator=(const pointStore_t &) = delete;

    // Appends a point; does nothing when the file cannot be created.
    void addPoint(const QPointF &point);
    // Rewinds to the first point.
    void startRead();
    // The next point; false at the end or when no file could be created.
    bool readPoint(QPointF &point);
    // Up to `count` next points into `points`; how many came (0 at the end).
    int readPoints(QPointF *points, int count);

    // The temporary file's path; empty before the first point. The file
    // holds every added point once reading has started.
    QString fileName() const;

private:
    // Added points wait in m_writeBuffer and go to the file many at a
    // time, at the file's position, before anything is read.
    void flushWrites();
    // Reads go through this buffer, many points a read, since drawing reads
    // every point back once. m_readOffset is the next unread byte in it.
    void dropReadBuffer();
    // True when at least one whole point is buffered for reading.
    bool fillReadBuffer();

    std::unique_ptr<QTemporaryFile> m_file;
    bool m_openFailed = false;
    std::vector<char> m_writeBuffer;
    std::vector<char> m_readBuffer;
    std::size_t m_readOffset = 0;
};

} // namespace corvel
