// The factory of the sentence classes: kept apart from the base so that the
// base does not depend on every sentence class.
#include "decoding/framework/ggamsg.h"
#include "decoding/framework/gsvmsg.h"
#include "decoding/framework/headingmsgs.h"
#include "decoding/framework/marinemsgs.h"
#include "decoding/framework/navmsgs.h"
#include "decoding/framework/nmeamsg.h"
#include "decoding/framework/psimmsgs.h"
#include "decoding/framework/qualitymsgs.h"
#include "decoding/framework/zdamsg.h"

namespace quelt
{

// Turns a sentence format into the object that can decode that sentence. An invalid format is
// refused before its type is looked at; otherwise the type picks one class, whose constructor gets
// the same format. The object comes from a plain new, so the caller owns it, must delete it and
// must test for null before using it.
nmeaMsg_t *nmeaMsg_t::create(const nmeaFormat_t &format)
{
    if (!format.isValid())
        return nullptr;
    switch (format.type()) {
    case DBT:
        return new dbtMsg_t(format);
    case DPT:
        return new dptMsg_t(format);
    case DTM:
        return new dtmMsg_t(format);
    case GBS:
        return new gbsMsg_t(format);
    case GGA:
        return new ggaMsg_t(format);
    case GLL:
        return new gllMsg_t(format);
    case GSA:
        return new gsaMsg_t(format);
    case GST:
        return new gstMsg_t(format);
    case GSV:
        return new gsvMsg_t(format);
    case HDT:
        return new hdtMsg_t(format);
    case MWD:
        return new mwdMsg_t(format);
    case MWV:
        return new mwvMsg_t(format);
    case RMC:
        return new rmcMsg_t(format);
    case ROT:
        return new rotMsg_t(format);
    case THS:
        return new thsMsg_t(format);
    case VTG:
        return new vtgMsg_t(format);
    case ZDA:
        return new zdaMsg_t(format);
    case PNCTGGA:
        return new pnctGgaMsg_t(format);
    case PNCTGST:
        return new pnctGstMsg_t(format);
    case PNCTMDE:
        return new pnctMdeMsg_t(format);
    case PSIMLBP:
        return new psimLbpMsg_t(format);
    case PSIMSSB:
        return new psimSsbMsg_t(format);
    case PTPSR:
        return new ptpsrMsg_t(format);
    // These types have no class to build here, so they leave the switch and end in the null
    // return, as would a number outside the enumeration. A type that gains a sentence class needs
    // its own case above.
    case unknown:
    case ALM:
    case VDM:
        break;
    }
    return nullptr;
}

} // namespace quelt
