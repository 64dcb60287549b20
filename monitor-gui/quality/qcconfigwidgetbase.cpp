/*
 * Gives the abstract settings form its constructor and an out-of-line destructor.
 */
#include "monitor-gui/quality/qcconfigwidgetbase.h"

namespace quelt_common_qt_gui
{

qcConfigWidgetBase_t::qcConfigWidgetBase_t(QWidget *parent) : QWidget(parent) {}

qcConfigWidgetBase_t::~qcConfigWidgetBase_t() = default;

} // namespace quelt_common_qt_gui
