#pragma once

#include <QLineEdit>

namespace quelt_common_qt_gui
{

// A line edit that takes the path of a file dropped on it; dropped plain
// text is never inserted.
class dragNDropLineEdit_t : public QLineEdit
{
    Q_OBJECT

public:
    explicit dragNDropLineEdit_t(QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace quelt_common_qt_gui
