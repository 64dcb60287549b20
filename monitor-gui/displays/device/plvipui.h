#pragma once

#include <QObject>

#include <memory>
#include <string>

class QComboBox;
class QLabel;

namespace quelt_common_qt
{
class remoteController_t;
struct plvIpServer_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// Binds two labels and two combo boxes of the caller's form to the delivery
// settings of the correction service: over the air ("PLV OTA") or over the
// internet from one of the controller's servers ("PLV OTI"), and for the
// internet the rate, one of the server's points. The labels show what the
// device uses; the combo boxes edit what the caller will send. Nothing is
// sent from here. The widgets are not owned.
class plvIpUi_t : public QObject
{
    Q_OBJECT

public:
    plvIpUi_t(quelt_common_qt::remoteController_t *controller, QLabel *modeLabel, QLabel *rateLabel,
              QComboBox *modeCombo, QComboBox *rateCombo, QObject *parent);
    ~plvIpUi_t() override;

    // The device's current settings, for the labels.
    void setLabels(bool oti, const std::string &host, const std::string &rate);
    // The device's current settings are not known.
    void clear();
    // The settings to edit: both combo boxes move to them.
    void reset(bool oti, const std::string &host, const std::string &rate);

    // The settings chosen in the combo boxes; false while no mode, or for
    // the internet no rate, is chosen. Over the air only `oti` is written.
    // Any pointer may be null.
    bool getConfig(bool *oti, std::string *host, unsigned short *port, std::string *rate);
    // True when one of the servers is chosen.
    bool isOtiSelected();
    void setEnabled(bool enabled);

private slots:
    void updatePlvIpConfig();
    void updateMode();
    void updateModeLabel();
    void updateRateLabel();
    void updateModeControl();
    void updateRateControl();

private:
    // The first server with the host, with its position in the list.
    const quelt_common_qt::plvIpServer_t *serverForHost(const std::string &host, int *index) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
