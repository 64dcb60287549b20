#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace quelt_common_qt
{

// One S-record: its type digit and every byte after the count field
// (address, data and checksum).
struct srec_t {
    int type = 255; // 255 before the first record
    QByteArray data;
};

// Reads a firmware file in S-record form line by line, checking every
// record; the first fault stops the reading with its line number.
class srecDecoder_t
{
public:
    srecDecoder_t();
    ~srecDecoder_t();
    srecDecoder_t(const srecDecoder_t &) = delete;
    srecDecoder_t &operator=(const srecDecoder_t &) = delete;

    // The file is not owned; `line` is the number the count starts from.
    void init(QFile *file, int line);

    QFile *file();
    int lineNumber() const;
    bool error() const;
    QString errorString() const;

    // The next record (valid until the next call), or null at the end of
    // the file or on a fault (then error() is true).
    const srec_t *getRecord();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
