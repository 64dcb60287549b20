#pragma once

#include "devicelink/model/datahistory.h"

#include <QDialog>
#include <QPair>
#include <QTreeWidgetItem>

class QTreeWidget;

namespace quelt_common_qt_gui
{

// Lists the satellites that the receiver's integrity monitoring rejected
// recently, newest on top. It keeps what it was last given; it does not
// follow new records while it is shown.
class qcRaimInfoDialog_t : public QDialog
{
    Q_OBJECT

public:
    // A rejected satellite: its id and estimated bias.
    using sat_t = QPair<quint32, float>;

    class item_t : public QTreeWidgetItem
    {
    public:
        item_t(const sat_t &sat, double time);

        int recordTime() const;
        // The "Time" column in the given time zone kind; the offset applies only to UTC.
        void setTimeText(Qt::TimeSpec zone, int utcOffset);

    private:
        int m_time;
    };

    explicit qcRaimInfoDialog_t(QWidget *parent = nullptr);
    ~qcRaimInfoDialog_t() override;

    void clear();
    void setTimeSpec(Qt::TimeSpec zone, int offset);
    Qt::TimeSpec timeSpec() const;
    int utcOffset() const;
    void addRejections(const quelt_common_qt::dataHistory_t<sat_t> &rejections);

    QTreeWidget *treeWidget() const;

private:
    QTreeWidget *m_tree;
    Qt::TimeSpec m_timeSpec = Qt::LocalTime;
    int m_utcOffset = 0;
};

} // namespace quelt_common_qt_gui
