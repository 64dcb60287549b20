/*
 * Holds only construction and destruction; derived displays implement clearing and updating.
 */
#include "monitor-gui/quality/qualitydisplaywidget.h"

namespace quelt_common_qt_gui
{

qualityDisplayWidget_t::qualityDisplayWidget_t(QWidget *parent) : QWidget(parent) {}

qualityDisplayWidget_t::~qualityDisplayWidget_t() = default;

} // namespace quelt_common_qt_gui
