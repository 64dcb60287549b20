#pragma once

#include "base/config/configcodec.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvconfig
{

// A key/value configuration file held in memory: named text values in the
// order their names were first set or read. On disk every entry is one line,
//   name='value'
// and a line that begins with "#" is a comment. All comment, empty and
// malformed lines of a file collect in the one entry named "COMMENT".
//
// The file is touched only inside read() and write(); nothing stays open.
// One object is used by one thread at a time.
class config_t
{
public:
    explicit config_t(const std::string &filename = std::string());
    config_t(const config_t &other);
    config_t &operator=(const config_t &other);
    virtual ~config_t();

    std::string filename() const;
    void filename(const std::string &filename);

    // Merges the entries of the file into this object: names already present
    // keep their place and take the file's value, new names are appended.
    // False only when the file cannot be opened (then nothing changes).
    bool read(const std::string &filename);
    bool read();

    // Replaces the file's contents by all entries. False when the file cannot
    // be opened or written completely.
    bool write(const std::string &filename) const;
    bool write() const;

    bool exists(const std::string &name) const;
    bool remove(const std::string &name);
    std::vector<std::string> getNames() const;

    // Takes every entry of `other` in its order: present names change in
    // place, new names are appended. The file name stays.
    config_t &operator+=(const config_t &other);

    // False when the name is absent (then `value` is untouched). A bool
    // entry holding an unknown word gives true and leaves `value` alone.
    template <typename T> bool get(const std::string &name, T &value) const
    {
        std::string text;
        if (!getValue(name, text))
            return false;
        zorvConfigDecode(text, value);
        return true;
    }

    // True when the name existed (its value changed in place); false when
    // the entry was appended. Neither is a failure.
    template <typename T> bool set(const std::string &name, const T &value)
    {
        std::string text;
        zorvConfigEncode(value, text);
        return setValue(name, text);
    }

    // The same with the number of decimals of a float or double value.
    template <typename T> bool set(const std::string &name, const T &value, int precision)
    {
        std::string text;
        zorvConfigEncode(value, text, precision);
        return setValue(name, text);
    }

    static const char *const CommentName;

private:
    bool getValue(const std::string &name, std::string &value) const;
    bool setValue(const std::string &name, const std::string &value);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvconfig
