/*
 * Supplies the renderer base's constructor and destructor; the drawing belongs to derived classes.
 */
#include "widgets/basewaterfallrenderer.h"

namespace zorvcommon_qt_gui
{

baseWaterfallRenderer_t::baseWaterfallRenderer_t(QObject *parent) : QObject(parent) {}

baseWaterfallRenderer_t::~baseWaterfallRenderer_t() = default;

} // namespace zorvcommon_qt_gui
