#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace tobrin
{

// Base of the device's command writers: holds the values of one command and
// writes its text onto a stream, without checksum or line end (the caller
// frames the line for its link).
class msgWriter_t
{
public:
    virtual ~msgWriter_t();
    virtual void writeContents(std::ostream &os) const = 0;
};

// Sets fixed-point notation on the stream (numbers then show the stream's
// precision, six decimals by default), then writes the command. The stream
// keeps the fixed notation afterwards.
std::ostream &operator<<(std::ostream &os, const msgWriter_t &writer);

// Base of the "$TEINS" commands: "$TEINS", ",", the keyword, ",", the contents.
class insMsgWriter_t : public msgWriter_t
{
public:
    static const std::string prefix;
    static const std::string readCommand;

    ~insMsgWriter_t() override;
    void writeContents(std::ostream &os) const override;
    virtual const std::string &commandString() const = 0;

protected:
    // One value of a list of values: written when set, an empty place otherwise.
    struct listValue_t {
        bool set;
        double value;
    };
    // The values separated by "," (every separator written, set or not).
    static void writeList(std::ostream &os, std::initializer_list<listValue_t> values);
    // A command about one numbered item: the reading form names the number
    // when it is set; the setting form, written only when anything is set,
    // gives the number when it is set, then the list of values.
    static void writeNumberedList(std::ostream &os, bool query, bool numberSet, unsigned number, bool anySet,
                                  std::initializer_list<listValue_t> values);
    // Radians as the degrees the device expects.
    static double toDegrees(double radians);

private:
    virtual void writeInsContents(std::ostream &os) const = 0;
};

} // namespace tobrin
