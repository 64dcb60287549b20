/*
 * Converts the parameters of the built-in configuration classes to child elements and back, driven
 * by tables that tie a tag to a getter, a setter, a unit and a number of decimals. Numbers are
 * written by writeFields, which picks table rows by a list of tags. Reading goes through
 * readFields, which looks up each child in the table and offers the others to an optional second
 * reader. The projection readers then check that the required parameters are set, with DBL_MAX
 * standing for one that is not.
 */
#include "geodesy/plugin/configxml.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/regions.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"

#include <QDomDocument>

#include <cfloat>
#include <functional>
#include <initializer_list>
#include <vector>

namespace zorvgeodesy
{
namespace xml
{

namespace
{

constexpr double Pi = 3.141592653589793;
// Error texts are kept within the size of the fixed buffer they have always
// had, so that callers that show them see the same text.
constexpr std::size_t MaxErrorLength = 127;

const char *const ExpectedNumber = "Expected a number";
const char *const UnexpectedTag = "Unexpected tag";
const char *const SupportedGroupTag = "supportedGroup";
const char *const RegionTag = "region";

// How a parameter appears in the element, relative to its stored value.
enum class unit_t {
    Plain,      // as stored
    Degrees,    // stored in radians
    ArcSeconds, // stored in radians
};

// Inverse of fromElementValue. A stored value of Pi becomes 180 in Degrees and 180 * 3600 = 648000
// in ArcSeconds.
double toElementValue(double stored, unit_t unit)
{
    switch (unit) {
    case unit_t::Degrees:
        return stored * 180.0 / Pi;
    case unit_t::ArcSeconds:
        return stored * 180.0 / Pi * 3600.0;
    case unit_t::Plain:
        break;
    }
    return stored;
}

// A value of 90 in Degrees is stored as about 1.5708, and a value of 1 in ArcSeconds as about
// 0.000004848.
double fromElementValue(double value, unit_t unit)
{
    switch (unit) {
    case unit_t::Degrees:
        return value * Pi / 180.0;
    case unit_t::ArcSeconds:
        return value / 3600.0 * Pi / 180.0;
    case unit_t::Plain:
        break;
    }
    return value;
}

// One table row. The member pointers let a single reader and a single writer serve every class, so
// a new numeric parameter needs a row here and its tag in the writer's list, but no parsing code.
template <class T> struct numericField_t {
    const char *tag;
    double (T::*get)() const;
    void (T::*set)(double);
    unit_t unit;
    // Digits after the decimal point in the written text; reading does not use it.
    int decimals;
};

template <class T> using fieldTable_t = std::vector<numericField_t<T>>;

// Reads child elements that are not numeric fields; true when it took the tag.
using otherChildReader_t = std::function<bool(const QDomElement &child)>;

// The limit counts bytes in the local encoding, not characters, and is applied after the tag name
// is added, so it is the end of a long tag name that gets lost.
void setError(std::string &error, const char *message, const QString &tagName)
{
    error = std::string(message) + " on tag named " + tagName.toLocal8Bit().toStdString();
    if (error.size() > MaxErrorLength)
        error.resize(MaxErrorLength);
}

template <class T>
bool readFields(const QDomElement &element, T &config, const fieldTable_t<T> &fields,
                const otherChildReader_t &readOther, std::string &error)
{
    // Children are applied in document order up to the first fault, so the fields read before it
    // stay changed when the result is false. A numeric tag that occurs twice is accepted and the
    // later value replaces the earlier. Comments and loose text between the elements are skipped.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const numericField_t<T> *field = nullptr;
        // The search runs through the whole table, so the last row with the tag would count; the
        // tags within each table are distinct, and the order of the rows does not matter for
        // reading.
        for (const numericField_t<T> &candidate : fields)
            if (tag == QLatin1String(candidate.tag))
                field = &candidate;
        if (field) {
            bool ok = false;
            const double value = child.text().toDouble(&ok);
            // A text that does not parse leaves 0.0 behind, as it always has.
            (config.*(field->set))(fromElementValue(value, field->unit));
            if (!ok) {
                setError(error, ExpectedNumber, tag);
                return false;
            }
        } else if (!readOther || !readOther(child)) {
            setError(error, UnexpectedTag, tag);
            return false;
        }
    }
    return true;
}

// The zone groups and regions that every datum element may list.
otherChildReader_t datumExtrasReader(datumConfig_t &config)
{
    // The function returned holds a reference to `config` and must not outlive it; the datum
    // readers use it only within their own call. Both tags may be repeated: each occurrence adds
    // to the configuration, and nothing that was there before is cleared.
    return [&config](const QDomElement &child) {
        if (child.tagName() == QLatin1String(SupportedGroupTag)) {
            config.addSupportedGroup(child.text().toStdString());
            return true;
        }
        if (child.tagName() == QLatin1String(RegionTag)) {
            config.addRegion(regionForString(child.text().toStdString()));
            return true;
        }
        // Not taken, which makes readFields report the tag as unexpected.
        return false;
    };
}

void appendText(QDomElement &element, const char *tag, const QString &text)
{
    // Nodes have to be created by the document they go into. QDomDocument and QDomElement are
    // handles to shared nodes, so the local copies still change the caller's tree. Characters such
    // as & and < may stand in the text, since a text node is escaped when the document is written
    // out.
    QDomDocument document = element.ownerDocument();
    QDomElement child = document.createElement(QLatin1String(tag));
    child.appendChild(document.createTextNode(text));
    element.appendChild(child);
}

template <class T>
void writeFields(QDomElement &element, const T &config, const fieldTable_t<T> &fields,
                 std::initializer_list<const char *> tags)
{
    // The order of `tags` decides the order of the elements, not that of the table. A row whose
    // tag is not listed is not written, and a listed tag without a row is passed over silently.
    // The 'f' format writes fixed decimals without an exponent: 500000 in x0, which has 7
    // decimals, gives 500000.0000000.
    for (const char *tag : tags)
        for (const numericField_t<T> &field : fields)
            if (QLatin1String(field.tag) == QLatin1String(tag))
                appendText(element, tag,
                           QString::number(toElementValue((config.*(field.get))(), field.unit), 'f',
                                           field.decimals));
}

// The comparison is exact, so every other value counts as set, 0.0 included.
bool isSet(double value)
{
    return value != DBL_MAX;
}

// Looks at the configuration and not at the element, so a parameter that had a value before the
// reading also passes, even when its tag is absent.
template <class T> bool allSet(const T &config, std::initializer_list<double (T::*)() const> getters)
{
    for (auto get : getters)
        if (!isSet((config.*get)()))
            return false;
    return true;
}

// ---- field tables; each lists the type's elements in the order written

template <class T> fieldTable_t<T> helmertFields()
{
    // Shared by helmert7Config_t and htdpConfig_t, which therefore need accessors of the same
    // names. Only the rotations are converted; translations and the scale factor pass unchanged.
    return {
        {"tx", &T::translationX, &T::setTranslationX, unit_t::Plain, 12},
        {"ty", &T::translationY, &T::setTranslationY, unit_t::Plain, 12},
        {"tz", &T::translationZ, &T::setTranslationZ, unit_t::Plain, 12},
        {"rx", &T::rotationX, &T::setRotationX, unit_t::ArcSeconds, 12},
        {"ry", &T::rotationY, &T::setRotationY, unit_t::ArcSeconds, 12},
        {"rz", &T::rotationZ, &T::setRotationZ, unit_t::ArcSeconds, 12},
        {"k", &T::scaleFactor, &T::setScaleFactor, unit_t::Plain, 12},
    };
}

const fieldTable_t<htdpConfig_t> &htdpFields()
{
    // Built on the first call and then shared by the reader and the writer. The language
    // guarantees a single initialisation even if several threads arrive together.
    static const fieldTable_t<htdpConfig_t> fields = [] {
        using T = htdpConfig_t;
        fieldTable_t<T> table = helmertFields<T>();
        // These rows follow the seven common ones. The rotation terms are converted from arc
        // seconds like the plain rotations, while the epoch passes unchanged.
        table.insert(table.end(),
                     {
                         {"tdtx", &T::htdpTranslationX, &T::setTimeDepTranslationX, unit_t::Plain, 12},
                         {"tdty", &T::htdpTranslationY, &T::setTimeDepTranslationY, unit_t::Plain, 12},
                         {"tdtz", &T::htdpTranslationZ, &T::setTimeDepTranslationZ, unit_t::Plain, 12},
                         {"tdrx", &T::htdpRotationX, &T::setTimeDepRotationX, unit_t::ArcSeconds, 12},
                         {"tdry", &T::htdpRotationY, &T::setTimeDepRotationY, unit_t::ArcSeconds, 12},
                         {"tdrz", &T::htdpRotationZ, &T::setTimeDepRotationZ, unit_t::ArcSeconds, 12},
                         {"tdk", &T::htdpScaleFactor, &T::setTimeDepScaleFactor, unit_t::Plain, 12},
                         {"epoch", &T::epoch, &T::setEpoch, unit_t::Plain, 12},
                     });
        return table;
    }();
    return fields;
}

// The parameters that every projection has.
template <class T> fieldTable_t<T> projectionFields()
{
    // The two angles are given in degrees, so a lon0 of 9 is stored as about 0.15708. The offsets
    // x0 and y0 are written with 7 decimals, the others with 12.
    return {
        {"lon0", &T::originLongitude, &T::setOriginLongitude, unit_t::Degrees, 12},
        {"lat0", &T::originLatitude, &T::setOriginLatitude, unit_t::Degrees, 12},
        {"x0", &T::falseEasting, &T::setFalseEasting, unit_t::Plain, 7},
        {"y0", &T::falseNorthing, &T::setFalseNorthing, unit_t::Plain, 7},
        {"k", &T::scale, &T::setScale, unit_t::Plain, 12},
    };
}

const fieldTable_t<lccConfig_t> &lccFields()
{
    static const fieldTable_t<lccConfig_t> fields = [] {
        using T = lccConfig_t;
        // The table holds both k from the common rows and lat2, so that an element may contain
        // either; which of them counts is decided in serialize and deserialize.
        fieldTable_t<T> table = projectionFields<T>();
        table.push_back({"lat1", &T::secantLatitude1, &T::setSecantLatitude1, unit_t::Degrees, 12});
        table.push_back({"lat2", &T::secantLatitude2, &T::setSecantLatitude2, unit_t::Degrees, 12});
        return table;
    }();
    return fields;
}

const fieldTable_t<omConfig_t> &omFields()
{
    static const fieldTable_t<omConfig_t> fields = [] {
        using T = omConfig_t;
        fieldTable_t<T> table = projectionFields<T>();
        // The azimuth is held in degrees already.
        table.push_back({"azimuth", &T::azimuth, &T::setAzimuth, unit_t::Plain, 12});
        return table;
    }();
    return fields;
}

// Transverse Mercator and oblique stereographic share their element form.
template <class T> bool readSimpleProjection(const QDomElement &element, T &config, std::string &error)
{
    // A static in a template exists once per instantiation, so each projection class gets its own
    // table.
    static const fieldTable_t<T> fields = projectionFields<T>();
    // Without a second reader, any tag outside the table is an error. Presence can be checked only
    // after this, because the children may come in any order.
    if (!readFields(element, config, fields, nullptr, error))
        return false;
    if (!allSet(config,
                {&T::originLatitude, &T::originLongitude, &T::falseEasting, &T::falseNorthing, &T::scale})) {
        setError(error, "Required tags missing (lat0, lon0, x0, y0, k)", element.tagName());
        return false;
    }
    return true;
}

template <class T> void writeSimpleProjection(QDomElement &element, const T &config)
{
    static const fieldTable_t<T> fields = projectionFields<T>();
    writeFields(element, config, fields, {"lon0", "lat0", "x0", "y0", "k"});
}

} // namespace

// ---- writers

void serialize(QDomElement &element, const standardConfig_t &config)
{
    // The name is the only child written, even when it is empty. The datum writers do not write
    // the supportedGroup and region elements that the datum readers accept.
    appendText(element, "standardName", QString::fromStdString(config.standardName()));
}

void serialize(QDomElement &element, const helmert7Config_t &config)
{
    static const fieldTable_t<helmert7Config_t> fields = helmertFields<helmert7Config_t>();
    writeFields(element, config, fields, {"tx", "ty", "tz", "rx", "ry", "rz", "k"});
}

void serialize(QDomElement &element, const htdpConfig_t &config)
{
    writeFields(element, config, htdpFields(),
                {"tx", "ty", "tz", "rx", "ry", "rz", "k", "tdtx", "tdty", "tdtz", "tdrx", "tdry", "tdrz",
                 "tdk", "epoch"});
}

void serialize(QDomElement &element, const lccConfig_t &config)
{
    // The parameters common to both forms come first, then the one that tells them apart. With two
    // standard parallels k is left out even if it is set. For any other type neither lat2 nor k is
    // written, and reading such an element fails unless the target already has one of them.
    writeFields(element, config, lccFields(), {"lon0", "lat0", "x0", "y0", "lat1"});
    if (config.lccType() == lccConfig_t::TWO_STANDARD_PARALLELS)
        writeFields(element, config, lccFields(), {"lat2"});
    else if (config.lccType() == lccConfig_t::ONE_STANDARD_PARALLEL)
        writeFields(element, config, lccFields(), {"k"});
}

void serialize(QDomElement &element, const omConfig_t &config)
{
    // Here k comes after the azimuth although its row stands before it in the table; the list
    // decides.
    writeFields(element, config, omFields(), {"lon0", "lat0", "x0", "y0", "azimuth", "k"});
}

void serialize(QDomElement &element, const saConfig_t &config)
{
    writeSimpleProjection(element, config);
}

void serialize(QDomElement &element, const tmConfig_t &config)
{
    writeSimpleProjection(element, config);
}

// ---- readers

bool deserialize(const QDomElement &element, standardConfig_t &config, std::string &error)
{
    const otherChildReader_t extras = datumExtrasReader(config);
    // The table passed below is empty, so every child arrives here: the name is tried first and
    // the rest goes to the common datum reader. Both functions are captured or used by reference,
    // which holds because they live until readFields returns.
    const otherChildReader_t readOther = [&](const QDomElement &child) {
        if (child.tagName() == QLatin1String("standardName")) {
            config.setStandardName(child.text().toStdString());
            return true;
        }
        return extras(child);
    };
    return readFields(element, config, fieldTable_t<standardConfig_t>(), readOther, error);
}

bool deserialize(const QDomElement &element, helmert7Config_t &config, std::string &error)
{
    static const fieldTable_t<helmert7Config_t> fields = helmertFields<helmert7Config_t>();
    return readFields(element, config, fields, datumExtrasReader(config), error);
}

bool deserialize(const QDomElement &element, htdpConfig_t &config, std::string &error)
{
    return readFields(element, config, htdpFields(), datumExtrasReader(config), error);
}

bool deserialize(const QDomElement &element, lccConfig_t &config, std::string &error)
{
    using T = lccConfig_t;
    // The type is set only after all checks have passed. On failure it keeps its old value, while
    // the parameters read so far remain in the configuration.
    if (!readFields(element, config, lccFields(), nullptr, error))
        return false;
    if (!allSet(config, {&T::originLatitude, &T::originLongitude, &T::falseEasting, &T::falseNorthing,
                         &T::secantLatitude1})) {
        setError(error, "Required tags missing (lon0, lat0, lat1, x0, y0)", element.tagName());
        return false;
    }
    // The number of standard parallels follows from what is present; a
    // second parallel wins over a scale.
    if (isSet(config.secantLatitude2())) {
        config.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
    } else if (isSet(config.scale())) {
        config.setLccType(lccConfig_t::ONE_STANDARD_PARALLEL);
    } else {
        setError(error, "Required tags missing (lat2) or (k)", element.tagName());
        return false;
    }
    return true;
}

bool deserialize(const QDomElement &element, omConfig_t &config, std::string &error)
{
    using T = omConfig_t;
    if (!readFields(element, config, omFields(), nullptr, error))
        return false;
    // Unlike the Lambert form, this one has no alternatives: the azimuth and the scale are both
    // required.
    if (!allSet(config, {&T::originLatitude, &T::originLongitude, &T::falseEasting, &T::falseNorthing,
                         &T::azimuth, &T::scale})) {
        setError(error, "Required tags missing (lat0, lon0, x0, y0, alpha, k)", element.tagName());
        return false;
    }
    return true;
}

bool deserialize(const QDomElement &element, saConfig_t &config, std::string &error)
{
    return readSimpleProjection(element, config, error);
}

bool deserialize(const QDomElement &element, tmConfig_t &config, std::string &error)
{
    return readSimpleProjection(element, config, error);
}

} // namespace xml
} // namespace zorvgeodesy
