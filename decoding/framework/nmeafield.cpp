#include "decoding/framework/nmeafield.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/units.h"

#include <locale>
#include <sstream>

namespace quelt
{

nmeaField_t::nmeaField_t(const char *data, unsigned length)
{
    init(data, length);
}

nmeaField_t &nmeaField_t::operator=(const std::string &text)
{
    text_ = text;
    return *this;
}

void nmeaField_t::init(const char *data, unsigned length)
{
    if (data)
        text_.assign(data, length);
    else
        text_.clear();
}

bool nmeaField_t::startsWith(const std::string &text) const
{
    return text_.size() >= text.size() && text_.compare(0, text.size(), text) == 0;
}

bool nmeaField_t::endsWith(const std::string &text) const
{
    return text_.size() >= text.size() && text_.compare(text_.size() - text.size(), text.size(), text) == 0;
}

bool nmeaField_t::decode(std::string &value) const
{
    value = text_;
    return true;
}

bool nmeaField_t::decode(char &value) const
{
    if (text_.size() != 1)
        return false;
    value = text_[0];
    return true;
}

bool nmeaField_t::decode(short &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(unsigned short &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(int &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(unsigned int &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(long long &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(unsigned long long &value, int radix) const
{
    return quelt::decode(text_, value, radix);
}

bool nmeaField_t::decode(float &value) const
{
    return quelt::decode(text_, value);
}

bool nmeaField_t::decode(double &value) const
{
    return quelt::decode(text_, value);
}

bool nmeaField_t::decodeAsRadians(double &radians) const
{
    double degrees = 0.0;
    if (!quelt::decode(text_, degrees))
        return false;
    radians = units::degreesToRadians(degrees);
    return true;
}

bool nmeaField_t::decodeDegreesMinutes(unsigned degreeDigits, double &radians) const
{
    if (text_.size() <= degreeDigits)
        return false;
    unsigned degrees = 0;
    double minutes = 0.0;
    if (!quelt::decode(text_.substr(0, degreeDigits), degrees, 10) ||
        !quelt::decode(text_.substr(degreeDigits), minutes) || minutes < 0)
        return false;
    radians = units::degreesToRadians(degrees + minutes / 60);
    return true;
}

bool nmeaField_t::decodeLatitude(double &radians) const
{
    return decodeDegreesMinutes(2, radians);
}

bool nmeaField_t::decodeLongitude(double &radians) const
{
    return decodeDegreesMinutes(3, radians);
}

bool nmeaField_t::decodeNS(double &sign) const
{
    return decodeSign("N", "S", sign);
}

bool nmeaField_t::decodeEW(double &sign) const
{
    return decodeSign("E", "W", sign);
}

bool nmeaField_t::decodeSign(const char *positive, const char *negative, double &sign) const
{
    if (text_ == positive)
        sign = 1.0;
    else if (text_ == negative)
        sign = -1.0;
    else
        return false;
    return true;
}

bool nmeaField_t::decodeHHMMSS(timeOfDay_t &time) const
{
    if (text_.size() < 5)
        return false;
    unsigned hours = 0;
    unsigned minutes = 0;
    double seconds = 0.0;
    if (!quelt::decode(text_.substr(0, 2), hours, 10) || !quelt::decode(text_.substr(2, 2), minutes, 10) ||
        !quelt::decode(text_.substr(4), seconds))
        return false;
    time = {hours, minutes, seconds};
    return true;
}

bool nmeaField_t::decodeDDMMYY(date_t &date, unsigned pivot) const
{
    if (text_.size() != 6)
        return false;
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;
    if (!quelt::decode(text_.substr(0, 2), day, 10) || !quelt::decode(text_.substr(2, 2), month, 10) ||
        !quelt::decode(text_.substr(4, 2), year, 10))
        return false;
    date = {twoDigitYearToAD(year, pivot), month, day};
    return true;
}

bool nmeaField_t::decodeIpv4Address(unsigned &address) const
{
    std::istringstream in(text_);
    in.imbue(std::locale::classic());
    unsigned part[4] = {};
    char dot[3] = {};
    in >> part[0] >> dot[0] >> part[1] >> dot[1] >> part[2] >> dot[2] >> part[3];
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
