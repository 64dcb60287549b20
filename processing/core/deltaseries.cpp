#include "processing/core/deltaseries.h"

#include <QTemporaryFile>

#include <algorithm>
#include <queue>

namespace corvel
{

namespace
{

// Values read back from a run at a time.
constexpr qsizetype ReadBlock = 4096;

// Reads one sorted run of the file in blocks.
struct runReader_t {
    qint64 offset = 0;
    qsizetype left = 0;
    std::vector<double> block;
    std::size_t next = 0;

    // False when the file does not give the bytes back.
    bool fill(QFile &file)
    {
        const qsizetype count = std::min(left, ReadBlock);
        block.resize(std::size_t(count));
        next = 0;
        const qint64 bytes = qint64(count) * qint64(sizeof(double));
        if (!file.seek(offset) || file.read(reinterpret_cast<char *>(block.data()), bytes) != bytes)
            return false;
        offset += bytes;
        left -= count;
        return true;
    }

    bool atEnd() const { return next == block.size() && left == 0; }
};

} // namespace

deltaSeries_t::deltaSeries_t(qsizetype chunkSize, const QString &folder)
    : m_chunkSize(chunkSize > 0 ? chunkSize : 1), m_folder(folder)
{
}

deltaSeries_t::~deltaSeries_t() = default;

void deltaSeries_t::append(double value)
{
    m_chunk.append(value);
    if (m_chunk.size() >= m_chunkSize && !m_fileFailed)
        storeChunk();
}

qsizetype deltaSeries_t::size() const
{
    return m_stored + m_chunk.size();
}

bool deltaSeries_t::isEmpty() const
{
    return size() == 0;
}

qsizetype deltaSeries_t::storedValues() const
{
    return m_stored;
}

QList<double> *deltaSeries_t::inMemory()
{
    return m_runs.empty() ? &m_chunk : nullptr;
}

bool deltaSeries_t::storeChunk()
{
    if (!m_file) {
        m_file.reset(m_folder.isEmpty() ? new QTemporaryFile
                                        : new QTemporaryFile(m_folder + QStringLiteral("/deltas-XXXXXX")));
        if (!m_file->open()) {
            // Kept in memory instead: the report stays whole.
            m_fileFailed = true;
            return false;
        }
    }
    std::sort(m_chunk.begin(), m_chunk.end(), lessNanLast);
    const qint64 offset = m_file->size();
    const qint64 bytes = qint64(m_chunk.size()) * qint64(sizeof(double));
    if (!m_file->seek(offset) ||
        m_file->write(reinterpret_cast<const char *>(m_chunk.constData()), bytes) != bytes ||
        !m_file->flush()) {
        // A full disk: what did not fit stays in memory, and so does the rest.
        m_fileFailed = true;
        m_file->resize(offset);
        return false;
    }
    m_runs.push_back({offset, m_chunk.size()});
    m_stored += m_chunk.size();
    m_chunk.clear();
    return true;
}

bool deltaSeries_t::forEachSorted(const std::function<void(double)> &visit)
{
    std::sort(m_chunk.begin(), m_chunk.end(), lessNanLast);
    if (m_runs.empty()) {
        for (double value : std::as_const(m_chunk))
            visit(value);
        return true;
    }
    // A merge of the runs and the sorted chunk: the smallest head first.
    std::vector<runReader_t> readers(m_runs.size());
    using head_t = std::pair<double, std::size_t>; // value, source
    // The queue's top is its largest by this order: the smallest value.
    auto later = [](const head_t &a, const head_t &b) {
        return lessNanLast(b.first, a.first) || (!lessNanLast(a.first, b.first) && a.second > b.second);
    };
    std::priority_queue<head_t, std::vector<head_t>, decltype(later)> heads(later);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        readers[i].offset = m_runs[i].offset;
        readers[i].left = m_runs[i].count;
        if (!readers[i].fill(*m_file))
            return false;
        heads.push({readers[i].block[readers[i].next++], i});
    }
    const std::size_t chunkSource = readers.size();
    qsizetype chunkNext = 0;
    if (chunkNext < m_chunk.size())
        heads.push({m_chunk.at(chunkNext++), chunkSource});
    while (!heads.empty()) {
        const head_t head = heads.top();
        heads.pop();
        visit(head.first);
        if (head.second == chunkSource) {
            if (chunkNext < m_chunk.size())
                heads.push({m_chunk.at(chunkNext++), chunkSource});
            continue;
        }
        runReader_t &reader = readers[head.second];
        if (reader.atEnd())
            continue;
        if (reader.next == reader.block.size() && !reader.fill(*m_file))
            return false;
        heads.push({reader.block[reader.next++], head.second});
    }
    return true;
}

} // namespace corvel
