#pragma once

#include <QTreeWidgetItem>
#include <QWidget>

#include <memory>
#include <string>

namespace quelt_common_qt
{
class remoteDevice_t;
class remotePositionTarget_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// How a device's position targets are doing: one row per target with its
// position accuracy, depth, status code and error code, kept while one of
// them is recent. The owner calls update whenever it refreshes its displays.
class targetStatusSummaryWidget_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr double defaultMaxAge = 60.0;

    class item_t : public QTreeWidgetItem
    {
    public:
        explicit item_t(const std::string &targetId);
        ~item_t() override;

        bool operator<(const QTreeWidgetItem &other) const override;

        const std::string &targetId() const { return m_targetId; }
        // The largest double while the value is missing, so that such rows
        // sort last.
        double accuracy() const { return m_accuracy; }
        double depth() const { return m_depth; }
        bool updated() const { return m_updated; }
        void setUpdated(bool updated) { m_updated = updated; }

    private:
        friend class targetStatusSummaryWidget_t;

        double m_accuracy;
        double m_depth;
        std::string m_targetId;
        bool m_updated = false;
    };

    explicit targetStatusSummaryWidget_t(QWidget *parent = nullptr);
    ~targetStatusSummaryWidget_t() override;

    // Refreshes every row from the device's targets (Unix seconds); rows of
    // targets that the device no longer lists, or of a null device, go.
    void update(double now, const quelt_common_qt::remoteDevice_t *device);
    using QWidget::update;

    double maxAge() const;
    // Takes effect at the next update.
    void setMaxAge(double seconds);

private:
    void updateTarget(double now, const quelt_common_qt::remotePositionTarget_t *target);
    item_t *findItem(const std::string &id) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
