#pragma once

// The coordinate values and the identifiers of coordinate systems travel in
// QVariants and queued signals; the geodesy library registers them under these
// names when it is loaded.

#include "geodesy/config/coordinates.h"
#include "geodesy/core/coordsystemidentifier.h"

#include <QMetaType>

Q_DECLARE_METATYPE(zorvgeodesy::coordXY_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordXYZ_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordLL_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordLLE_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordUV_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordUVW_t)
Q_DECLARE_METATYPE(zorvgeodesy::coordSystemIdentifier_t)
