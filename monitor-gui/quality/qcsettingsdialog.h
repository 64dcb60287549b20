#pragma once

#include <QDialog>

#include <memory>

namespace quelt_common_qt_gui
{

class qcSettingsWidget_t;

// The QC settings form above OK and Cancel. The owner loads and reads the
// form through settingsWidget(); the dialog itself only closes.
class qcSettingsDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit qcSettingsDialog_t(QWidget *parent = nullptr);
    ~qcSettingsDialog_t() override;

    qcSettingsWidget_t *settingsWidget() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
