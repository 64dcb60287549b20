#pragma once

#include <QDialog>
#include <QWidget>

#include <memory>

namespace quelt_common_qt
{
class remoteController_t;
class remoteDevice_t;
struct windStatusConfig_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// The form of the wind settings: the sensor's location on the vessel, the
// statistics period and the devices whose heading and speed turn apparent
// wind into true wind. Each setting shows the value in force (bold) beside
// the editor of the new one. The owner loads and stores the settings and
// passes them in and out; the form reads no files.
class windStatusConfigWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit windStatusConfigWidget_t(QWidget *parent = nullptr);
    ~windStatusConfigWidget_t() override;

    // Lists the controller's devices in the selectors: headings from types
    // with capability 0x200, speeds from types with 0x2. Call before
    // setConfig; without a controller no device is found.
    void init(quelt_common_qt::remoteController_t *controller);

    // Shows the settings in force and preselects the editors.
    void setConfig(const quelt_common_qt::windStatusConfig_t &cfg);
    // Writes the editors' values into cfg. An empty or zero period gives 60
    // seconds; a location combo without a current item leaves its field.
    void getConfig(quelt_common_qt::windStatusConfig_t &cfg) const;

private slots:
    void updateHeadingDeviceLabel();
    void noticeHeadingDeviceDestroyed();
    void updateSpeedDeviceLabel();
    void noticeSpeedDeviceDestroyed();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// A dialog with one wind settings form and OK and Cancel.
class windStatusConfigDialog_t : public QDialog
{
    Q_OBJECT

public:
    // The form is initialised with the controller (not owned).
    explicit windStatusConfigDialog_t(quelt_common_qt::remoteController_t *controller,
                                      QWidget *parent = nullptr);
    ~windStatusConfigDialog_t() override;

    // The owner calls setConfig on it before showing the dialog and
    // getConfig once the dialog was accepted.
    windStatusConfigWidget_t *configWidget() const;

private:
    windStatusConfigWidget_t *m_configWidget = nullptr;
};

} // namespace quelt_common_qt_gui
