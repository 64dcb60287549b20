/*
 * Lookups in the CSV column and value maps, plus the registration of both types with Qt's
 * meta-type system.
 */
#include "processing/core/csvcolumns.h"

namespace corvel
{

int csvColumnMap_t::columnIndex(const QString &name) const
{
    return value(name, -1);
}

bool csvData_t::getValue(int column, double &value) const
{
    // On a miss the caller's value is left untouched.
    const auto found = constFind(column);
    if (found == constEnd())
        return false;
    value = found.value();
    return true;
}

} // namespace corvel

namespace
{

// The constructor of this static object does the registering.
const struct metaTypeRegistration_t {
    metaTypeRegistration_t()
    {
        qRegisterMetaType<corvel::csvColumnMap_t>("corvel::csvColumnMap_t");
        qRegisterMetaType<corvel::csvData_t>("corvel::csvData_t");
    }
} metaTypeRegistration;

} // namespace
