/*
 * Writes a command as its identifier followed by the fields of the derived writer, and holds the
 * switch and angle conversions the writers share.
 */
#include "protocols/hemisphere/msgwriter.h"

#include "protocols/hemisphere/commandmsg.h"

namespace hemisphere
{

msgWriter_t::~msgWriter_t() = default;

// A command without fields needs no override.
void msgWriter_t::writeContents(std::ostream &) const {}

const std::string &msgWriter_t::yesNo(bool on)
{
    return on ? commandMsg_t::tokenYES : commandMsg_t::tokenNO;
}

double msgWriter_t::toDegrees(double radians)
{
    return radians * 180.0 / 3.141592653589793;
}

} // namespace hemisphere

std::ostream &operator<<(std::ostream &os, const hemisphere::msgWriter_t &writer)
{
    os << writer.id() << std::fixed;
    writer.writeContents(os);
    return os;
}
