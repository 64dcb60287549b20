#pragma once

#include <QDialog>

#include <memory>

namespace quelt_common_qt_gui
{

class deviceGraphSet_t;
class deviceGraphSettings_t;

// Chooses which of a device's quality graphs are shown and in which order:
// the graphs of the set not in use on the left, the used ones on the right
// (reordered by dragging), within a minimum and a maximum number of used
// graphs.
class deviceGraphSettingsDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit deviceGraphSettingsDialog_t(QWidget *parent = nullptr);
    ~deviceGraphSettingsDialog_t() override;

    // Not owned. The lists are filled by the next setSettings().
    void setDeviceGraphSet(const deviceGraphSet_t *set);
    // Ids the set does not offer are skipped.
    void setSettings(const deviceGraphSettings_t &settings);
    // The used graphs in their current order.
    deviceGraphSettings_t settings() const;
    // A maximum of 0 means no maximum; a minimum of 0 no minimum.
    void setUsageLimits(unsigned int minimum, unsigned int maximum);

private slots:
    void useDefaultSettings();
    void includeSelectedGraph();
    void excludeSelectedGraph();
    void updateIncludeButton();
    void updateExcludeButton();

private:
    bool canInclude() const;
    void updateOkButton();
    void updateButtons();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
