#pragma once

#include <QDialog>

namespace quelt_common_qt_gui
{

class rawMsgViewConfigWidget_t;

// The modal dialog around the raw message viewer's settings form. It reads
// and writes no settings itself: its owner fills the form and reads it back
// after the dialog was accepted.
class rawMsgViewConfigDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit rawMsgViewConfigDialog_t(QWidget *parent = nullptr);
    ~rawMsgViewConfigDialog_t() override;

    rawMsgViewConfigWidget_t *configWidget() const;

private:
    rawMsgViewConfigWidget_t *m_configWidget = nullptr;
};

} // namespace quelt_common_qt_gui
