#include "geodesy/core/coordmetatypes.h"

namespace
{

// Runs when the library is loaded, before any caller can queue a coordinate.
const bool coordMetaTypesRegistered = [] {
    qRegisterMetaType<zorvgeodesy::coordXY_t>("zorvgeodesy::coordXY_t");
    qRegisterMetaType<zorvgeodesy::coordXYZ_t>("zorvgeodesy::coordXYZ_t");
    qRegisterMetaType<zorvgeodesy::coordLL_t>("zorvgeodesy::coordLL_t");
    qRegisterMetaType<zorvgeodesy::coordLLE_t>("zorvgeodesy::coordLLE_t");
    qRegisterMetaType<zorvgeodesy::coordUV_t>("zorvgeodesy::coordUV_t");
    qRegisterMetaType<zorvgeodesy::coordUVW_t>("zorvgeodesy::coordUVW_t");
    qRegisterMetaType<zorvgeodesy::coordSystemIdentifier_t>("zorvgeodesy::coordSystemIdentifier_t");
    return true;
}();

} // namespace
