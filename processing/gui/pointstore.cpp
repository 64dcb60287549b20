/*
 * Spools points through two byte buffers that share one file and its single position. Added points
 * collect in the write buffer; reads fetch large chunks ahead of the caller. Each switch of
 * direction has to put the position right first: adding gives back what was read ahead, and
 * reading writes out what is pending. After adding, startRead() is needed to see the points from
 * the beginning.
 */
#include "processing/gui/pointstore.h"

#include <QTemporaryFile>

#include <cstring>

namespace corvel
{

namespace
{

// With 8-byte doubles a point takes 16 bytes, and a chunk of 4096 points 65536.
constexpr std::size_t pointBytes = 2 * sizeof(double);
constexpr std::size_t readChunkBytes = 4096 * pointBytes;
constexpr std::size_t writeChunkBytes = 4096 * pointBytes;

} // namespace

pointStore_t::pointStore_t() : m_file(new QTemporaryFile) {}

pointStore_t::~pointStore_t() = default;

void pointStore_t::addPoint(const QPointF &point)
{
    if (!m_file->isOpen()) {
        // One attempt: a store whose file cannot be created stays empty.
        if (m_openFailed || !m_file->open()) {
            m_openFailed = true;
            return;
        }
    }
    // A point added in the middle of reading lands where reading stands, as
    // with unbuffered reads.
    dropReadBuffer();
    const double xy[2] = {point.x(), point.y()};
    const char *bytes = reinterpret_cast<const char *>(xy);
    m_writeBuffer.insert(m_writeBuffer.end(), bytes, bytes + sizeof xy);
    // Fewer points than a chunk stay in memory until the next read or startRead().
    if (m_writeBuffer.size() >= writeChunkBytes)
        flushWrites();
}

void pointStore_t::flushWrites()
{
    if (m_writeBuffer.empty())
        return;
    m_file->write(m_writeBuffer.data(), qint64(m_writeBuffer.size()));
    m_writeBuffer.clear();
}

void pointStore_t::startRead()
{
    m_readBuffer.clear();
    m_readOffset = 0;
    if (m_file->isOpen()) {
        // Must come before the seek: pending points belong at the current position, and after
        // seek(0) they would overwrite the first ones.
        flushWrites();
        m_file->seek(0);
    }
}

void pointStore_t::dropReadBuffer()
{
    const std::size_t unread = m_readBuffer.size() - m_readOffset;
    // The file stands ahead of the caller by the unread bytes. After a chunk of 65536 bytes with
    // 10 points (160 bytes) taken, it moves back 65376 bytes, to offset 160.
    if (unread > 0)
        m_file->seek(m_file->pos() - qint64(unread));
    m_readBuffer.clear();
    m_readOffset = 0;
}

bool pointStore_t::fillReadBuffer()
{
    if (m_readBuffer.size() - m_readOffset >= pointBytes)
        return true;
    flushWrites();
    // Keep the unread tail (less than a point) and read the next chunk behind it.
    m_readBuffer.erase(m_readBuffer.begin(), m_readBuffer.begin() + std::ptrdiff_t(m_readOffset));
    m_readOffset = 0;
    const std::size_t kept = m_readBuffer.size();
    m_readBuffer.resize(kept + readChunkBytes);
    const qint64 got = m_file->read(m_readBuffer.data() + kept, qint64(readChunkBytes));
    // A failed read returns a negative count and is treated like the end of the file.
    m_readBuffer.resize(kept + std::size_t(got > 0 ? got : 0));
    return m_readBuffer.size() >= pointBytes;
}

bool pointStore_t::readPoint(QPointF &point)
{
    return readPoints(&point, 1) == 1;
}

int pointStore_t::readPoints(QPointF *points, int count)
{
    if (!m_file->isOpen())
        return 0;
    int done = 0;
    // Asked for 5000 points with enough stored, the first pass takes 4096 and the second 904. A
    // count of zero or less reads nothing.
    while (done < count && fillReadBuffer()) {
        const std::size_t available = (m_readBuffer.size() - m_readOffset) / pointBytes;
        const std::size_t take = std::min(available, std::size_t(count - done));
        const char *from = m_readBuffer.data() + m_readOffset;
        for (std::size_t i = 0; i < take; ++i, from += pointBytes) {
            double xy[2];
            // Copied rather than cast, since the bytes in a char buffer need not be aligned for a
            // double.
            std::memcpy(xy, from, pointBytes);
            points[done++] = QPointF(xy[0], xy[1]);
        }
        m_readOffset += take * pointBytes;
    }
    return done;
}

QString pointStore_t::fileName() const
{
    return m_file->isOpen() ? m_file->fileName() : QString();
}

} // namespace corvel
