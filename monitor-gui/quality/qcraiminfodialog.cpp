/*
 * Lists rejected satellites in a table of time, satellite and estimated bias. Each row keeps its
 * record time in whole seconds beside the text, so setTimeSpec can write the time column anew for
 * rows already listed. The dialog stores the time spec and offset and applies them to later rows
 * as well, so they may be set before or after the rejections are added.
 */
#include "monitor-gui/quality/qcraiminfodialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quelt_common_qt_gui
{

namespace
{

// Record times come from the device; keep the conversion defined for any value.
int wholeSeconds(double time)
{
    // Written as a negated less-than so that NaN, for which the comparison is false, also gives 0,
    // as do infinities and values too large for an int. Others lose their fraction towards zero:
    // 100.9 becomes 100.
    if (!(std::fabs(time) < double(std::numeric_limits<int>::max())))
        return 0;
    return int(std::trunc(time));
}

} // namespace

qcRaimInfoDialog_t::item_t::item_t(const sat_t &sat, double time)
    : QTreeWidgetItem(0), m_time(wholeSeconds(time))
{
    // GLONASS satellites carry the ids 65 to 96.
    const QString prefix = (sat.first >= 65 && sat.first <= 96) ? QStringLiteral("GL") : QString();
    // Ids are padded to two digits: 5 shows as 05, and 70 as GL70. The time column stays empty
    // until setTimeText is called.
    setText(1, prefix + QStringLiteral("%1").arg(sat.first, 2, 10, QChar('0')));
    setText(2, QString::number(sat.second, 'f', 2));
}

int qcRaimInfoDialog_t::item_t::recordTime() const
{
    return m_time;
}

void qcRaimInfoDialog_t::item_t::setTimeText(Qt::TimeSpec zone, int utcOffset)
{
    // The offset is in seconds and counts for UTC alone; with 3600, midnight shows as 01:00:00.
    // Adding in 64 bits keeps a large record time from overflowing.
    const qint64 seconds = qint64(m_time) + (zone == Qt::UTC ? utcOffset : 0);
    setText(0, QDateTime::fromSecsSinceEpoch(seconds, zone).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

qcRaimInfoDialog_t::qcRaimInfoDialog_t(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qcRaimInfoDialog"));
    resize(400, 300);
    setWindowTitle(tr("RAIM Rejections"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *listGroup = new QGroupBox(this);
    listGroup->setObjectName(QStringLiteral("listGroup"));
    auto *verticalLayout2 = new QVBoxLayout(listGroup);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_tree = new QTreeWidget(listGroup);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setAlternatingRowColors(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({tr("Time"), tr("Sat"), tr("Estimate Bias")});
    verticalLayout2->addWidget(m_tree);
    verticalLayout->addWidget(listGroup);

    auto *buttonsGroup = new QGroupBox(this);
    buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
    auto *verticalLayout3 = new QVBoxLayout(buttonsGroup);
    verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, buttonsGroup);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout3->addWidget(buttonBox);
    verticalLayout->addWidget(buttonsGroup);

    QWidget::setTabOrder(buttonBox, m_tree);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A Close button has the reject role, so pressing it emits rejected, not accepted.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

qcRaimInfoDialog_t::~qcRaimInfoDialog_t() = default;

void qcRaimInfoDialog_t::clear()
{
    m_tree->clear();
}

void qcRaimInfoDialog_t::setTimeSpec(Qt::TimeSpec zone, int offset)
{
    m_timeSpec = zone;
    m_utcOffset = offset;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (auto *item = dynamic_cast<item_t *>(m_tree->topLevelItem(i)))
            item->setTimeText(m_timeSpec, m_utcOffset);
}

Qt::TimeSpec qcRaimInfoDialog_t::timeSpec() const
{
    return m_timeSpec;
}

int qcRaimInfoDialog_t::utcOffset() const
{
    return m_utcOffset;
}

// Each entry goes in at the top, so the last one of the history ends up as the first row. Existing
// rows stay, and the tree takes ownership of the new items.
void qcRaimInfoDialog_t::addRejections(const quelt_common_qt::dataHistory_t<sat_t> &rejections)
{
    for (int i = 0; i < rejections.size(); ++i) {
        const auto &entry = rejections.entry(i);
        auto *item = new item_t(entry.value, entry.timestamp);
        item->setTimeText(m_timeSpec, m_utcOffset);
        m_tree->insertTopLevelItem(0, item);
    }
}

QTreeWidget *qcRaimInfoDialog_t::treeWidget() const
{
    return m_tree;
}

} // namespace quelt_common_qt_gui
