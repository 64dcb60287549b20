#pragma once

#include <QTreeWidgetItem>
#include <QWidget>

#include <memory>

namespace quelt_common_qt
{
struct csvOutputCfg_t;
}

namespace quelt_common_qt_gui
{

// One field of a device's CSV output in the picker's lists; sorting by
// column 0 orders the fields by id, not by their text.
class csvFieldItem_t : public QTreeWidgetItem
{
public:
    explicit csvFieldItem_t(int id);

    int id() const { return m_id; }

    // The list text of a field id; empty for ids without a field.
    static QString fieldText(int id);
    // The capability bit a device type needs to write the field; 0 for ids
    // without a field.
    static int fieldGroup(int id);
    // Fields have the ids 0 to FieldCount - 1; the higher mask bits belong
    // to none.
    static constexpr int FieldCount = 28;

    bool operator<(const QTreeWidgetItem &other) const override;

private:
    int m_id;
};

// Picks the fields a device writes into its CSV output: "Available" and
// "Enabled" side by side, "Add" and "Remove" between them. Fields whose
// capability group the device type lacks are hidden and always written as
// disabled. Call setCapabilities with the type's capability word before
// setConfig; bits 28 to 31 of the mask are never changed.
class csvOutputCfgWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit csvOutputCfgWidget_t(QWidget *parent = nullptr);
    ~csvOutputCfgWidget_t() override;

    void getConfig(quelt_common_qt::csvOutputCfg_t &cfg);

public slots:
    // Rebuilds both lists. Without a configuration (a device that has not
    // reported one yet) no field counts as enabled.
    void setConfig(const quelt_common_qt::csvOutputCfg_t *cfg_);
    // Takes effect at the next setConfig.
    void setCapabilities(int cap_);

private slots:
    void checkCsvAdd();
    void checkCsvRemove();
    void addCsvField();
    void removeCsvField();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
