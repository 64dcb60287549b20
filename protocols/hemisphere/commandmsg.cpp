/*
 * Supplies the shared base of the typed command replies: it records the reply's kind and offers
 * field readers that derived classes call by index. The readers fetch a field, give up if it is
 * missing, and otherwise decode it, reporting success through the return value.
 */
#include "protocols/hemisphere/commandmsg.h"

namespace hemisphere
{

commandMsg_t::commandMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format)
    : quelt::nmeaMsg_t(quelt::unknown, format), commandMsgType_(type)
{
}

commandMsg_t::~commandMsg_t() = default;

// Any other text fails and leaves value untouched.
bool commandMsg_t::decodeYesNo(const quelt::nmeaField_t &field, bool &value) const
{
    if (field == tokenYES) {
        value = true;
        return true;
    }
    if (field == tokenNO) {
        value = false;
        return true;
    }
    return false;
}

bool commandMsg_t::decodeOneZero(const quelt::nmeaField_t &field, bool &value) const
{
    unsigned number = 0;
    // Both an undecodable field and a number above 1 are refused before value is written.
    if (!field.decode(number, 10) || number > 1)
        return false;
    value = number == 1;
    return true;
}

bool commandMsg_t::hexAt(unsigned index, unsigned &value) const
{
    const quelt::nmeaField_t *f = field(index);
    return f && f->decode(value, 16);
}

bool commandMsg_t::yesNoAt(unsigned index, bool &value) const
{
    const quelt::nmeaField_t *f = field(index);
    return f && decodeYesNo(*f, value);
}

bool commandMsg_t::oneZeroAt(unsigned index, bool &value) const
{
    const quelt::nmeaField_t *f = field(index);
    return f && decodeOneZero(*f, value);
}

bool commandMsg_t::hasAutoFrom(unsigned first) const
{
    // The search result is an index, so 0 counts as found and only a negative result means absent.
    return findField(tokenAUTO, first) >= 0;
}

} // namespace hemisphere
