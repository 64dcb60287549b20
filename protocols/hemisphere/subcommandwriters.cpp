/*
 * Builds the part after the address of four configuration commands. Each writer remembers one
 * pending request: a setter or query method stores the value and selects the mode, keyword or item
 * together with what accompanies it, and the last such call wins. The write step then emits the
 * selector and just the value that belongs to it, each preceded by a comma. If nothing was chosen
 * it emits nothing. Old values may stay in the members but are not written unless selected again.
 */
#include "protocols/hemisphere/subcommandwriters.h"

#include "decoding/framework/fieldmask.h"
#include "protocols/hemisphere/jattmsgs.h"
#include "protocols/hemisphere/jnmeamsgs.h"

namespace hemisphere
{

namespace
{

const std::string idJALT = "$JALT";
const std::string idJATT = "$JATT";
const std::string idJNMEA = "$JNMEA";
const std::string idJRTK = "$JRTK";

// Field texts of "$JRTK".
const std::string rtkCurrentPosition = "P";
// This text and the next go out under the same item number, 18, and tell the receiver which form
// of the base vector is wanted.
const std::string rtkBEARING = "BEARING";
const std::string rtkNEU = "NEU";

// The "$JRTK" item numbers.
constexpr unsigned itemRefPosition = 1;
constexpr unsigned itemTransmitEnabled = 5;
constexpr unsigned itemTransmitStatus = 6;
constexpr unsigned itemBasePosition = 17;
constexpr unsigned itemBaseVector = 18;
constexpr unsigned itemBaseStationId = 28;

// What a "$JALT" or "$JRTK" writer holds besides its mode or item.
constexpr uint32_t hasChoice = 1;
constexpr uint32_t hasNumber = 2;
// The bits 4 and 8 each have two names. This works because count and height are used only by the
// altitude writer, and text and position only by the RTK writer, so the names never meet in one
// mask.
constexpr uint32_t hasCount = 4;
constexpr uint32_t hasText = 4;
constexpr uint32_t hasHeight = 8;
constexpr uint32_t hasPosition = 8;
constexpr uint32_t hasCurrentPosition = 16;

using quelt::isSet;

} // namespace

const std::string jaltWriter_t::modeNEVER = "NEVER";
const std::string jaltWriter_t::modeSOMETIMES = "SOMETIMES";
const std::string jaltWriter_t::modeSATS = "SATS";
const std::string jaltWriter_t::modeALWAYS = "ALWAYS";
const std::string jaltWriter_t::modeALWAYS_G = "ALWAYS_G";
const std::string jaltWriter_t::modeGEOID = "GEOID";

// "$JALT".

const std::string &jaltWriter_t::id() const
{
    return idJALT;
}

void jaltWriter_t::setNever()
{
    mode_ = modeNEVER;
    // Each setter assigns the whole mask instead of adding to it, which drops whatever an earlier
    // setter had selected.
    mask_ = hasChoice;
}

void jaltWriter_t::setPdop(double threshold)
{
    mode_ = modeSOMETIMES;
    pdopThreshold_ = threshold;
    mask_ = hasChoice | hasNumber;
}

void jaltWriter_t::setSatCount(unsigned count)
{
    mode_ = modeSATS;
    satCount_ = count;
    mask_ = hasChoice | hasCount;
}

void jaltWriter_t::setAlways(double height)
{
    mode_ = modeALWAYS;
    fixedHeight_ = height;
    geoidal_ = false;
    mask_ = hasChoice | hasHeight;
}

void jaltWriter_t::setAlwaysGeoidal(double height)
{
    setAlways(height);
    // Must come after the call above, which clears the flag. In the other order the GEOID text
    // would be lost.
    geoidal_ = true;
}

void jaltWriter_t::writeContents(std::ostream &os) const
{
    if (!isSet(mask_, hasChoice))
        return;
    os << ',' << mode_;
    // The setters give the mask at most one value bit, so the order of these tests does not
    // matter; with none set, the mode stands alone.
    if (isSet(mask_, hasNumber)) {
        os << ',' << pdopThreshold_;
    } else if (isSet(mask_, hasCount)) {
        os << ',' << satCount_;
    } else if (isSet(mask_, hasHeight)) {
        os << ',' << fixedHeight_;
        // The height type follows the height as an extra field, and the mode text stays ALWAYS.
        if (geoidal_)
            os << ',' << modeGEOID;
    }
}

// "$JATT".

const std::string &jattWriter_t::id() const
{
    return idJATT;
}

// Every public method ends up here, directly or through query, so keyword and kind always change
// together and a value cannot go out under another keyword.
void jattWriter_t::select(const std::string &keyword, int32_t kind)
{
    keyword_ = keyword;
    kind_ = kind;
}

void jattWriter_t::query(const std::string &keyword)
{
    // The kind for a bare keyword makes the write step add no value, which is how a query differs
    // from a setting with the same keyword.
    select(keyword, kindKeyword);
}

void jattWriter_t::setManualAntennaSep(double separation)
{
    antennaSep_ = separation;
    select(jattMsg_t::cmdMSEP, kindAntennaSep);
}

void jattWriter_t::setSmoothingInterval(const std::string &keyword, double seconds)
{
    smoothingInterval_ = seconds;
    select(keyword, kindSmoothing);
}

void jattWriter_t::setAngleBias(const std::string &keyword, double radians)
{
    // Converted on entry, so the member already holds degrees: a bias of pi / 2 radians is stored
    // as about 90.
    angleBiasDegrees_ = toDegrees(radians);
    select(keyword, kindAngleBias);
}

void jattWriter_t::setYesNoFlag(const std::string &keyword, bool on)
{
    flag_ = on;
    select(keyword, kindFlag);
}

void jattWriter_t::forceHeadingSearch()
{
    // An action has no value to send, so it takes the same bare form as a query.
    query(jattMsg_t::cmdSEARCH);
}

void jattWriter_t::forceTiltCalibration()
{
    query(jattMsg_t::cmdTILTCAL);
}

void jattWriter_t::writeContents(std::ostream &os) const
{
    if (keyword_.empty())
        return;
    os << ',' << keyword_;
    switch (kind_) {
    case kindAntennaSep:
        os << ',' << antennaSep_;
        break;
    case kindSmoothing:
        os << ',' << smoothingInterval_;
        break;
    case kindAngleBias:
        os << ',' << angleBiasDegrees_;
        break;
    case kindFlag:
        os << ',' << yesNo(flag_);
        break;
    // A bare keyword is already complete at this point.
    default:
        break;
    }
}

// "$JNMEA".

const std::string &jnmeaWriter_t::id() const
{
    return idJNMEA;
}

void jnmeaWriter_t::select(const std::string &keyword, int32_t kind)
{
    // The keyword alone cannot tell a query from a setting, since both use the same one; the kind
    // makes the difference.
    keyword_ = keyword;
    kind_ = kind;
}

void jnmeaWriter_t::queryBdsOffset()
{
    select(jnmeaMsg_t::cmdBDSOFFSET, kindKeyword);
}

void jnmeaWriter_t::setBdsOffset(unsigned offset)
{
    // The stored offset is written only while its kind is selected; a later query leaves it in
    // place but sends the keyword alone.
    bdsOffset_ = offset;
    select(jnmeaMsg_t::cmdBDSOFFSET, kindBdsOffset);
}

void jnmeaWriter_t::queryGgaAllGnss()
{
    select(jnmeaMsg_t::cmdGGAALLGNSS, kindKeyword);
}

void jnmeaWriter_t::setGgaAllGnss(bool on)
{
    ggaAllGnss_ = on;
    select(jnmeaMsg_t::cmdGGAALLGNSS, kindGgaAllGnss);
}

void jnmeaWriter_t::queryPrecision()
{
    select(jnmeaMsg_t::cmdPRECISION, kindKeyword);
}

void jnmeaWriter_t::setPrecision(unsigned digits)
{
    // This is the number of digits requested from the receiver. It is sent as a value and does not
    // change the precision of the stream.
    precision_ = digits;
    select(jnmeaMsg_t::cmdPRECISION, kindPrecision);
}

void jnmeaWriter_t::writeContents(std::ostream &os) const
{
    if (keyword_.empty())
        return;
    os << ',' << keyword_;
    switch (kind_) {
    case kindPrecision:
        os << ',' << precision_;
        break;
    case kindGgaAllGnss:
        os << ',' << yesNo(ggaAllGnss_);
        break;
    case kindBdsOffset:
        os << ',' << bdsOffset_;
        break;
    default:
        break;
    }
}

// "$JRTK".

const std::string &jrtkWriter_t::id() const
{
    return idJRTK;
}

void jrtkWriter_t::select(unsigned item, uint32_t mask)
{
    // The item number picks the branch when writing and the mask says whether a value follows, so
    // both are replaced together.
    item_ = item;
    mask_ = mask;
}

void jrtkWriter_t::queryRefPosition()
{
    select(itemRefPosition, hasChoice);
}

void jrtkWriter_t::setRefPosition(double latitude, double longitude, double height)
{
    // Latitude and longitude are held in radians and converted to degrees only when written; the
    // height is written as given.
    latitude_ = latitude;
    longitude_ = longitude;
    height_ = height;
    select(itemRefPosition, hasChoice | hasPosition);
}

void jrtkWriter_t::setRefPositionToCurrent()
{
    // Earlier coordinates may still be in the members, but the new mask lacks their bit, so only
    // the marker for the current position is sent.
    select(itemRefPosition, hasChoice | hasCurrentPosition);
}

void jrtkWriter_t::queryTransmitEnabled()
{
    select(itemTransmitEnabled, hasChoice);
}

void jrtkWriter_t::setTransmitEnabled(bool enabled)
{
    // The flag travels as a number: enabling gives the fields 5,1 and disabling 5,0.
    numberValue_ = enabled ? 1 : 0;
    select(itemTransmitEnabled, hasChoice | hasNumber);
}

void jrtkWriter_t::queryTransmitStatus()
{
    select(itemTransmitStatus, hasChoice);
}

void jrtkWriter_t::queryBasePosition()
{
    select(itemBasePosition, hasChoice);
}

void jrtkWriter_t::queryBearing()
{
    // This query needs a text because item 18 covers two forms; the fields become 18,BEARING.
    text_ = rtkBEARING;
    select(itemBaseVector, hasChoice | hasText);
}

void jrtkWriter_t::queryDistances()
{
    text_ = rtkNEU;
    select(itemBaseVector, hasChoice | hasText);
}

void jrtkWriter_t::queryBaseStationId()
{
    select(itemBaseStationId, hasChoice);
}

void jrtkWriter_t::setBaseStationId(unsigned stationId)
{
    // Shares its member with the transmit flag. That is sound because each setter stores its value
    // and selects its own item in the same call.
    numberValue_ = stationId;
    select(itemBaseStationId, hasChoice | hasNumber);
}

void jrtkWriter_t::writeContents(std::ostream &os) const
{
    if (!isSet(mask_, hasChoice))
        return;
    // For a plain query this is the whole content, for example a lone 28 when asking for the
    // station number.
    os << ',' << item_;
    switch (item_) {
    case itemRefPosition:
        if (isSet(mask_, hasCurrentPosition)) {
            os << ',' << rtkCurrentPosition;
        } else if (isSet(mask_, hasPosition)) {
            // Eight decimals of a degree are about a millimetre on the ground,
            // like the height's three, whatever precision the caller left.
            os << ',';
            os.precision(8);
            os << toDegrees(latitude_) << ',' << toDegrees(longitude_) << ',';
            // The stream is not set back afterwards, so numbers written to it later start from a
            // precision of 3.
            os.precision(3);
            os << height_;
        }
        break;
    case itemTransmitEnabled:
    case itemBaseStationId:
        if (isSet(mask_, hasNumber))
            os << ',' << numberValue_;
        break;
    case itemBaseVector:
        if (isSet(mask_, hasText))
            os << ',' << text_;
        break;
    // The transmit status and base position items end up here: they can only be queried, so the
    // item number is enough.
    default:
        break;
    }
}

} // namespace hemisphere
