/*
 * Tests the path of a rejected satellite from a RAIM graph to the dialog that lists it. Records
 * are added to the graph's widget, and prepareInfoDialog then hands the recent rejections and the
 * time settings to the dialog. The dialog is a snapshot, so it does not follow new records until
 * it is prepared again. Other tests use the dialog and its rows without a graph, and the last one
 * removes the dialog while the graph lives on.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/model/qcrecords.h"
#include "monitor-gui/frame/dialogpage.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qcraimgraph.h"
#include "monitor-gui/quality/qcraiminfodialog.h"
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::qcGbs_t;

// 2024-03-05 10:00:07 UTC.
constexpr double Ten07 = 1709632807.0;

// A record with one rejected satellite and its bias; a default record stands for one without
// rejections.
qcGbs_t rejecting(quint32 id, float bias)
{
    qcGbs_t gbs;
    gbs.rejectedSats.append(qMakePair(id, bias));
    return gbs;
}

// A RAIM graph whose widget and legend the test owns, as a view would.
class qcRaimDialogTest_t : public quelt_quality_test::qualityTest_t
{
protected:
    // Must come first: the two members below are initialised from the graph, and they are
    // destroyed before it.
    qcRaimGraph_t graph{1800.0};
    std::unique_ptr<QWidget> legend{graph.legend()};
    std::unique_ptr<QWidget> widget{graph.widget()};

    // Needs a living dialog, so it must not be used once the dialog has deleted itself.
    QTreeWidget *tree() { return graph.dialog()->treeWidget(); }
    // The row must exist, since topLevelItem returns null otherwise. Tests assert the row count
    // first.
    QString cell(int row, int column) { return tree()->topLevelItem(row)->text(column); }
};

TEST_F(qcRaimDialogTest_t, DialogFormAndLegend)
{
    qcRaimInfoDialog_t *dialog = graph.dialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("RAIM Rejections"));
    EXPECT_EQ(dialog->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(dialog->utcOffset(), 0);
    ASSERT_EQ(tree()->columnCount(), 3);
    EXPECT_EQ(tree()->headerItem()->text(0), QStringLiteral("Time"));
    EXPECT_EQ(tree()->headerItem()->text(1), QStringLiteral("Sat"));
    EXPECT_EQ(tree()->headerItem()->text(2), QStringLiteral("Estimate Bias"));
    EXPECT_EQ(tree()->header()->sectionResizeMode(2), QHeaderView::ResizeToContents);
    // The cast relies on the legend being a QLabel, as it is handed out as a plain widget.
    EXPECT_EQ(static_cast<QLabel *>(legend.get())->text(),
              QStringLiteral("RAIM Time Series:  Number of Rejected SVs (-1 = no RAIM Possible)"));
    EXPECT_NE(graph.infoDialog(), nullptr);

    // Close rejects the dialog.
    QSignalSpy rejected(dialog, &QDialog::rejected);
    // Looked up by object name, so the name is part of what the form has to keep.
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(qcRaimDialogTest_t, RejectionShowsItsTimeSatelliteAndBiasInShownTime)
{
    // The extra 0.6 seconds must be cut off, not rounded: the row shows 10:00:07 and not 10:00:08.
    graph.widget()->addGbs(rejecting(70, 12.345f), Ten07 + 0.6);
    graph.prepareInfoDialog();
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    // Preparing the dialog switches it from local time to UTC with the offset of the settings.
    EXPECT_EQ(graph.dialog()->timeSpec(), Qt::UTC);
    EXPECT_EQ(cell(0, 0), QStringLiteral("2024-03-05 10:00:07"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("GL70"));
    // As a float, 12.345 is slightly more than that, about 12.3450003, so it rounds up to 12.35.
    EXPECT_EQ(cell(0, 2), QStringLiteral("12.35"));

    guiSettings_t::get()->setUtcOffset(-3600);
    // The offset is in seconds, and preparing again brings it to the dialog: 10:00:07 less 3600
    // seconds is 09:00:07.
    graph.prepareInfoDialog();
    EXPECT_EQ(graph.dialog()->utcOffset(), -3600);
    EXPECT_EQ(cell(0, 0), QStringLiteral("2024-03-05 09:00:07"));
}

TEST_F(qcRaimDialogTest_t, DialogShowsLocalTimeUntilPrepared)
{
    // The tests run outside UTC, so local time differs from UTC here.
    qcRaimInfoDialog_t dialog;
    quelt_common_qt::dataHistory_t<qcRaimInfoDialog_t::sat_t> rejections(10.0);
    rejections.add(qMakePair(3u, 1.0f), Ten07);
    dialog.addRejections(rejections);
    const QString local = QDateTime::fromSecsSinceEpoch(qint64(Ten07), Qt::LocalTime)
                              .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // If local time equalled UTC, the comparison below could not tell which of them the dialog
    // uses.
    ASSERT_NE(local, QStringLiteral("2024-03-05 10:00:07"));
    EXPECT_EQ(dialog.treeWidget()->topLevelItem(0)->text(0), local);

    // A new time zone kind renews the rows already listed.
    dialog.setTimeSpec(Qt::UTC, 60);
    // An offset of 60 seconds moves the listed row from 10:00:07 to 10:01:07 without adding it
    // again.
    EXPECT_EQ(dialog.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("2024-03-05 10:01:07"));
    dialog.clear();
    EXPECT_EQ(dialog.treeWidget()->topLevelItemCount(), 0);
}

TEST_F(qcRaimDialogTest_t, SatelliteIdsShowWithTwoDigitsAndTheGlonassPrefix)
{
    // The prefix covers the ids 65 to 96; 64 and 97 are the neighbours on either side. Ids below
    // 10 get a leading zero.
    const struct {
        quint32 id;
        const char *text;
    } cases[] = {{5, "05"}, {64, "64"}, {65, "GL65"}, {70, "GL70"}, {96, "GL96"}, {97, "97"}, {120, "120"}};
    for (const auto &c : cases) {
        qcRaimInfoDialog_t::item_t item(qMakePair(c.id, -0.004f), Ten07);
        EXPECT_EQ(item.text(1), QString::fromLatin1(c.text)) << c.id;
        // Two decimals round the value to zero, but the sign is kept.
        EXPECT_EQ(item.text(2), QStringLiteral("-0.00"));
        EXPECT_EQ(item.recordTime(), int(Ten07));
    }
}

struct keptCase_t {
    const char *name;
    // How much later the second rejection comes than the first.
    double secondsBeforeNewest;
    int rows;
};

TEST_F(qcRaimDialogTest_t, RejectionsWithinTenSecondsOfTheNewestStay)
{
    // The limit is inclusive: a rejection exactly 10 seconds older than the newest is still
    // listed.
    const keptCase_t cases[] = {{"TenSeconds", 10.0, 2}, {"ElevenSeconds", 11.0, 1}};
    for (const keptCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        // The second case starts at the same time again, so the records of the first have to go.
        graph.clear();
        graph.widget()->addGbs(rejecting(4, 1.0f), Ten07);
        graph.widget()->addGbs(rejecting(9, 2.0f), Ten07 + c.secondsBeforeNewest);
        graph.prepareInfoDialog();
        ASSERT_EQ(tree()->topLevelItemCount(), c.rows);
        // The newest on top.
        EXPECT_EQ(cell(0, 1), QStringLiteral("09"));
    }
}

// Age is measured from the newest rejection, not from the newest record. After 30 clean seconds
// the rejection is still the newest one and stays listed.
TEST_F(qcRaimDialogTest_t, RejectionFollowedOnlyByCleanRecordsStays)
{
    graph.widget()->addGbs(rejecting(12, 3.0f), Ten07);
    for (int s = 1; s <= 30; ++s)
        graph.widget()->addGbs(qcGbs_t(), Ten07 + s);
    graph.prepareInfoDialog();
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("12"));

    // The dialog keeps what it was given until it is prepared again or
    // the graph is cleared.
    graph.widget()->addGbs(rejecting(13, 1.0f), Ten07 + 31);
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    // Clears the dialog along with the graph's own rejections, so the next preparation starts
    // empty.
    graph.clear();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_EQ(graph.widget()->recentRejections().size(), 0);
}

TEST_F(qcRaimDialogTest_t, GraphSurvivesItsPageDeletingItself)
{
    // A page told to delete its dialog when finished goes with it.
    graph.infoDialog()->setDeleteWhenFinished(true);
    graph.dialog()->reject();
    // No event loop runs here, so deferred deletions have to be delivered by hand. The second
    // round picks up a deletion the first may have left queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The graph must report the loss as null, because a stale pointer would be used by the two
    // calls below.
    EXPECT_EQ(graph.dialog(), nullptr);
    // Both calls would normally reach the dialog, and have to cope without it.
    graph.prepareInfoDialog();
    graph.clear();
}

} // namespace
