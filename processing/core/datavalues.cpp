#include "processing/core/datavalues.h"

namespace
{

// Registers the value maps by name as soon as the library is loaded, before
// any decoder connects its signals.
const struct metaTypeRegistration_t {
    metaTypeRegistration_t()
    {
        qRegisterMetaType<corvel::dataValues_t>("corvel::dataValues_t");
        qRegisterMetaType<corvel::satDataValues_t>("corvel::satDataValues_t");
    }
} metaTypeRegistration;

} // namespace
