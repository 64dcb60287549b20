/*
 * Turns on alternating row colours when the tree widget is constructed.
 */
#include "monitor-gui/frame/scrollbartreewidget.h"

namespace quelt_common_qt_gui
{

scrollBarTreeWidget_t::scrollBarTreeWidget_t(QWidget *parent) : QTreeWidget(parent)
{
    setAlternatingRowColors(true);
}

} // namespace quelt_common_qt_gui
