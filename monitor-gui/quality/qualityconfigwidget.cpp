/*
 * Anchors the abstract threshold form's constructor and destructor; derived forms supply the
 * copying.
 */
#include "monitor-gui/quality/qualityconfigwidget.h"

namespace quelt_common_qt_gui
{

qualityConfigWidget_t::qualityConfigWidget_t(QWidget *parent) : QWidget(parent) {}

qualityConfigWidget_t::~qualityConfigWidget_t() = default;

} // namespace quelt_common_qt_gui
