#pragma once

#include <QTreeWidget>

namespace quelt_common_qt_gui
{

// The tree widget of the library's forms: alternating row colours.
class scrollBarTreeWidget_t : public QTreeWidget
{
    Q_OBJECT

public:
    explicit scrollBarTreeWidget_t(QWidget *parent = nullptr);
};

} // namespace quelt_common_qt_gui
