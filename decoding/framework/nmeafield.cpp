/*
 * Holds the text of one field and converts it to numbers, angles, times, dates and addresses. The
 * text is reached through data_ and size_, which describe either the object's own_ copy or bytes
 * kept elsewhere; construction, assignment and init() keep the pair consistent. Plain numbers go
 * straight to quelt::decode, while the fixed-width forms check length and digits, cut the text
 * into parts, decode each and test the ranges. These decoders store their result last, so a
 * refused field leaves the output untouched.
 */
#include "decoding/framework/nmeafield.h"

#include "base/common/calendar.h"
#include "base/common/degreesminutes.h"
#include "decoding/framework/numberdecode.h"
#include "decoding/framework/units.h"

#include <algorithm>
#include <istream>
#include <locale>
#include <sstream>

namespace quelt
{

nmeaField_t::nmeaField_t(const char *data, unsigned length)
{
    init(data, length);
}

nmeaField_t::nmeaField_t(const std::string &text) : own_(text)
{
    // own_ is declared after data_ and size_ and so is constructed last; its pointer can be taken
    // only here in the body, once the string exists.
    data_ = own_.c_str();
    size_ = static_cast<unsigned>(own_.size());
}

nmeaField_t::nmeaField_t(const nmeaField_t &other) : data_(other.data_), size_(other.size_)
{
    // The pointer of an owned field leads into the other object's string and would dangle once
    // that is gone, so the copy takes its own text. A view stays a view, and its bytes must
    // outlive the copy too.
    if (other.isOwned()) {
        own_ = other.own_;
        data_ = own_.c_str();
    }
}

nmeaField_t &nmeaField_t::operator=(const nmeaField_t &other)
{
    if (this == &other)
        return *this;
    size_ = other.size_;
    if (other.isOwned()) {
        own_ = other.own_;
        data_ = own_.c_str();
    } else {
        data_ = other.data_;
    }
    return *this;
}

nmeaField_t &nmeaField_t::operator=(const std::string &text)
{
    init(text.data(), static_cast<unsigned>(text.size()));
    return *this;
}

void nmeaField_t::init(const char *data, unsigned length)
{
    // A null pointer gives an empty field whatever `length` says; size_ is therefore taken from
    // own_ below and not from the argument.
    if (data)
        own_.assign(data, length);
    else
        own_.clear();
    data_ = own_.c_str();
    size_ = static_cast<unsigned>(own_.size());
}

bool nmeaField_t::startsWith(std::string_view text) const
{
    return size_ >= text.size() && this->text().compare(0, text.size(), text) == 0;
}

bool nmeaField_t::endsWith(std::string_view text) const
{
    // The size test must come first: for a longer `text` the unsigned subtraction would wrap, and
    // compare() throws for a start beyond the end.
    return size_ >= text.size() && this->text().compare(size_ - text.size(), text.size(), text) == 0;
}

bool nmeaField_t::decode(std::string &value) const
{
    value.assign(data_, size_);
    return true;
}

bool nmeaField_t::decode(char &value) const
{
    if (size_ != 1)
        return false;
    value = data_[0];
    return true;
}

bool nmeaField_t::decode(short &value, int radix) const
{
    // The qualification is needed here and below: inside the class a plain decode() would find
    // only the member overloads.
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(unsigned short &value, int radix) const
{
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(int &value, int radix) const
{
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(unsigned int &value, int radix) const
{
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(long long &value, int radix) const
{
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(unsigned long long &value, int radix) const
{
    return quelt::decode(text(), value, radix);
}

bool nmeaField_t::decode(float &value) const
{
    return quelt::decode(text(), value);
}

bool nmeaField_t::decode(double &value) const
{
    return quelt::decode(text(), value);
}

bool nmeaField_t::decodeAsRadians(double &radians) const
{
    double degrees = 0.0;
    if (!quelt::decode(text(), degrees))
        return false;
    radians = units::degreesToRadians(degrees);
    return true;
}

bool nmeaField_t::decodeDegreesMinutes(const zorvcommon::receiverAngleFormat_t &format, double &radians) const
{
    // Exactly the degree and minute digits before the decimal point: a
    // receiver without a fix may write a placeholder such as "36000.0000"
    // as a latitude, and a longitude that lost its leading zero ("1131.000")
    // would read ten times too large.
    const std::string_view digits = text();
    if (std::min(digits.find('.'), digits.size()) != format.integerDigits())
        return false;
    unsigned degrees = 0;
    double minutes = 0.0;
    // For the latitude "4807.038" the first two digits give 48 degrees and the rest 7.038 minutes,
    // together 48.1173 degrees or about 0.8398 radians.
    if (!isDigitField(digits.substr(0, format.degreeDigits), false) ||
        !isDigitField(digits.substr(format.degreeDigits), true) ||
        !quelt::decode(digits.substr(0, format.degreeDigits), degrees, 10) ||
        !quelt::decode(digits.substr(format.degreeDigits), minutes) ||
        !zorvcommon::isDegreesMinutesWithin(degrees, minutes, format.limitDegrees))
        return false;
    radians = units::degreesToRadians(zorvcommon::joinDegrees(degrees, minutes));
    return true;
}

bool nmeaField_t::decodeLatitude(double &radians) const
{
    return decodeDegreesMinutes(zorvcommon::ReceiverLatitude, radians);
}

bool nmeaField_t::decodeLongitude(double &radians) const
{
    return decodeDegreesMinutes(zorvcommon::ReceiverLongitude, radians);
}

bool nmeaField_t::decodeNS(double &sign) const
{
    return decodeSign('N', 'S', sign);
}

bool nmeaField_t::decodeEW(double &sign) const
{
    return decodeSign('E', 'W', sign);
}

bool nmeaField_t::decodeSign(char positive, char negative, double &sign) const
{
    // This refuses an empty field before data_[0] is looked at. The letters must match in case, so
    // "n" does not count as "N".
    if (size_ != 1)
        return false;
    if (data_[0] == positive)
        sign = 1.0;
    else if (data_[0] == negative)
        sign = -1.0;
    else
        return false;
    return true;
}

bool nmeaField_t::decodeHHMMSS(timeOfDay_t &time) const
{
    // Exactly two digits each of hours, minutes and seconds before the
    // decimal point: "12345" would read as 12:34:05.
    const std::string_view digits = text();
    // Without a point find() returns npos, which std::min turns into the full length. The check
    // also keeps the substr() calls below within the text; they throw for a start beyond its end.
    if (std::min(digits.find('.'), digits.size()) != zorvcommon::ReceiverTimeOfDayDigits)
        return false;
    unsigned hours = 0;
    unsigned minutes = 0;
    double seconds = 0.0;
    if (!isDigitField(digits.substr(0, 4), false) || !isDigitField(digits.substr(4), true) ||
        !quelt::decode(digits.substr(0, 2), hours, 10) || !quelt::decode(digits.substr(2, 2), minutes, 10) ||
        !quelt::decode(digits.substr(4), seconds) || !zorvcommon::isTimeOfDay(hours, minutes, seconds))
        return false;
    time = {hours, minutes, seconds};
    return true;
}

bool nmeaField_t::decodeDDMMYY(date_t &date, unsigned pivot) const
{
    if (size_ != 6)
        return false;
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;
    const std::string_view digits = text();
    if (!isDigitField(digits, false) || !quelt::decode(digits.substr(0, 2), day, 10) ||
        !quelt::decode(digits.substr(2, 2), month, 10) || !quelt::decode(digits.substr(4, 2), year, 10))
        return false;
    // The century must be settled before the calendar check because leap years depend on it:
    // "290200" is a date in 2000 but would not be one in 1900.
    const unsigned fullYear = twoDigitYearToAD(year, pivot);
    if (!zorvcommon::isCalendarDate(day, month, fullYear))
        return false;
    date = {fullYear, month, day};
    return true;
}

bool nmeaField_t::decodeIpv4Address(unsigned &address) const
{
    std::istringstream in(toString());
    in.imbue(std::locale::classic());
    unsigned part[4] = {};
    char dot[3] = {};
    // Each part must begin with a digit (after the blanks the stream skips):
    // the stream would take a sign, and "-4294967295" would wrap to 1.
    for (unsigned i = 0; i < 4; ++i) {
        in >> std::ws;
        const auto next = in.peek();
        if (next < '0' || next > '9')
            return false;
        in >> part[i];
        if (i < 3)
            in >> dot[i];
    }
    // A number too large for unsigned sets the fail state; smaller ones above 255 are caught in
    // the loop below.
    if (in.fail())
        return false;
    for (unsigned i = 0; i < 4; ++i) {
        if (part[i] > 255 || (i < 3 && dot[i] != '.'))
            return false;
    }
    address = (part[0] << 24) | (part[1] << 16) | (part[2] << 8) | part[3];
    return true;
}

} // namespace quelt
