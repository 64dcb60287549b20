#pragma once

#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// Picks the correction satellite: one of the correction-service satellites
// of the process-wide definitions, or a user-defined one ("Custom") given by
// id and frequency; above the choice it shows the satellite that the device
// uses. Frequencies cross the interface in kHz and are shown and typed in
// MHz. Nothing is sent from here.
class corrSatSelectWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit corrSatSelectWidget_t(QWidget *parent = nullptr);
    ~corrSatSelectWidget_t() override;

    // The device's current satellite; the first call also moves the combo
    // to it.
    void setSelectedSat(unsigned int id);
    // The chosen satellite; false when nothing is chosen, or "Custom" is
    // chosen with fields that do not read as numbers.
    bool getSelectedSat(unsigned int &id, double &frequency, bool &userDefined) const;
    // Moves the combo back to the device's satellite.
    void reset();
    bool isCustomSelected() const;
    // The device's current user-defined satellite.
    void setCustomSat(unsigned int id, double frequency);
    void clearCustomSat();

private slots:
    void updateSatList();
    void updateCustomState();

private:
    void buildSatList();
    // The text of the device's satellite from the current definitions.
    void showSelectedSat();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
