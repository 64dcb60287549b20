#include "processing/gui/pointstore.h"

#include <QTemporaryFile>

namespace corvel {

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
    const double xy[2] = {point.x(), point.y()};
    m_file->write(reinterpret_cast<const char*>(xy), sizeof xy);
}

void pointStore_t::startRead()
{
    if (m_file->isOpen())
        m_file->seek(0);
}

bool pointStore_t::readPoint(QPointF& point)
{
    if (!m_file->isOpen())
        return false;
    double x = 0;
    double y = 0;
    if (m_file->read(reinterpret_cast<char*>(&x), sizeof x) != sizeof x ||
        m_file->read(reinterpret_cast<char*>(&y), sizeof y) != sizeof y)
        return false;
    point = QPointF(x, y);
    return true;
}

QString pointStore_t::fileName() const
{
    return m_file->isOpen() ? m_file->fileName() : QString();
}

} // namespace corvel
