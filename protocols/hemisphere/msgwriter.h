#pragma once

#include <ostream>
#include <string>

namespace hemisphere
{

// Base of the receiver's command writers: one value class per text command,
// holding the command's settings. Inserted into a stream it writes the
// command line without checksum or line end; the caller frames and sends it.
class msgWriter_t
{
public:
    virtual ~msgWriter_t();

    // The command identifier ("$JBAUD").
    virtual const std::string &id() const = 0;
    // Everything after the identifier; every field brings its own ",".
    // Derived writers make it private, so it is reached through operator<<.
    virtual void writeContents(std::ostream &os) const;

protected:
    msgWriter_t() = default;
    msgWriter_t(const msgWriter_t &other) = default;
    msgWriter_t &operator=(const msgWriter_t &other) = default;

    // A switch as the receiver's "YES" or "NO".
    static const std::string &yesNo(bool on);
    // Radians as the degrees the receiver expects.
    static double toDegrees(double radians);
};

} // namespace hemisphere

// Writes the identifier, switches the stream to fixed notation (the
// precision stays the caller's: six decimals on a fresh stream), then the
// contents. The stream keeps the format the writer leaves: fixed notation,
// general notation after a "$JASC" or "$JBIN" rate, precision 3 after a
// "$JRTK" reference position. It stands in the global namespace: code in a
// namespace with operator<< overloads of its own reaches it with
// `using ::operator<<;`.
std::ostream &operator<<(std::ostream &os, const hemisphere::msgWriter_t &writer);
