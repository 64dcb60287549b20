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

// Where a device's position targets are: one row per target and kind of
// position (range and bearing, offsets along and across the vessel, offsets
// north and east), kept while the shown values are at most the maximum age
// old. The owner calls update whenever it refreshes its displays.
class targetPositionSummaryWidget_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr double defaultMaxAge = 60.0;

    enum itemType_t { rangeBearingType = 0, vesselOffsetsType = 1, cardinalOffsetsType = 2 };

    // One row: a pair of values of one target, measured together.
    class item_t : public QTreeWidgetItem
    {
    public:
        item_t(itemType_t kind, const std::string &targetId);
        ~item_t() override;

        bool operator<(const QTreeWidgetItem &other) const override;

        // Shows the pair when both values are valid, carry the same time
        // stamp and are not from the future; otherwise the row stays as it
        // is and is not marked updated.
        virtual void updateFromTarget(double now, const quelt_common_qt::remotePositionTarget_t *target) = 0;

        itemType_t kind() const { return m_kind; }
        const std::string &targetId() const { return m_targetId; }
        double firstValue() const { return m_first; }
        double secondValue() const { return m_second; }
        double age() const { return m_age; }
        bool updated() const { return m_updated; }
        void setUpdated(bool updated) { m_updated = updated; }

    protected:
        // The second value is an angle for range and bearing, else a distance.
        void show(double now, double timestamp, double first, double second, bool secondIsAngle);

    private:
        double m_first;
        double m_second;
        itemType_t m_kind;
        std::string m_targetId;
        bool m_updated = false;
        double m_age = 0.0;
    };

    class rangeBearingItem_t : public item_t
    {
    public:
        explicit rangeBearingItem_t(const std::string &targetId);
        void updateFromTarget(double now, const quelt_common_qt::remotePositionTarget_t *target) override;
    };

    class vesselOffsetsItem_t : public item_t
    {
    public:
        explicit vesselOffsetsItem_t(const std::string &targetId);
        void updateFromTarget(double now, const quelt_common_qt::remotePositionTarget_t *target) override;
    };

    class cardinalOffsetsItem_t : public item_t
    {
    public:
        explicit cardinalOffsetsItem_t(const std::string &targetId);
        void updateFromTarget(double now, const quelt_common_qt::remotePositionTarget_t *target) override;
    };

    explicit targetPositionSummaryWidget_t(QWidget *parent = nullptr);
    ~targetPositionSummaryWidget_t() override;

    // Refreshes every row from the device's targets (Unix seconds); rows of
    // targets that the device no longer lists, or of a null device, go.
    void update(double now, const quelt_common_qt::remoteDevice_t *device);
    using QWidget::update;

    double maxAge() const;
    // Takes effect at the next update.
    void setMaxAge(double seconds);

private:
    void updateTarget(double now, const quelt_common_qt::remotePositionTarget_t *target);
    item_t *findItem(itemType_t kind, const std::string &id) const;
    static item_t *createItem(itemType_t kind, const std::string &id);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
