#include "processing/gui/pointstore.h"

#include <QTemporaryFile>

#include <cstring>

namespace corvel {

namespace {

constexpr std::size_t pointBytes = 2 * sizeof(double);
constexpr std::size_t readChunkBytes = 4096 * pointBytes;

} // namespace

pointStore_t::pointStore_t() : m_file(new QTemporaryFile) {}

pointStore_t::~pointStore_t() = default;

void pointStore_t::addPoint(const QPointF& point)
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
    m_file->write(reinterpret_cast<const char*>(xy), sizeof xy);
}

void pointStore_t::startRead()
{
    m_readBuffer.clear();
    m_readOffset = 0;
    if (m_file->isOpen())
        m_file->seek(0);
}

void pointStore_t::dropReadBuffer()
{
    const std::size_t unread = m_readBuffer.size() - m_readOffset;
    if (unread > 0)
        m_file->seek(m_file->pos() - qint64(unread));
    m_readBuffer.clear();
    m_readOffset = 0;
}

bool pointStore_t::readPoint(QPointF& point)
{
    if (!m_file->isOpen())
        return false;
    if (m_readBuffer.size() - m_readOffset < pointBytes) {
        // Keep the unread tail (less than a point) and read the next chunk behind it.
        m_readBuffer.erase(m_readBuffer.begin(), m_readBuffer.begin() + std::ptrdiff_t(m_readOffset));
        m_readOffset = 0;
        const std::size_t kept = m_readBuffer.size();
        m_readBuffer.resize(kept + readChunkBytes);
        const qint64 got = m_file->read(m_readBuffer.data() + kept, qint64(readChunkBytes));
        m_readBuffer.resize(kept + std::size_t(got > 0 ? got : 0));
        if (m_readBuffer.size() < pointBytes)
            return false;
    }
    double xy[2];
    std::memcpy(xy, m_readBuffer.data() + m_readOffset, pointBytes);
    m_readOffset += pointBytes;
    point = QPointF(xy[0], xy[1]);
    return true;
}

QString pointStore_t::fileName() const
{
    return m_file->isOpen() ? m_file->fileName() : QString();
}

} // namespace corvel
