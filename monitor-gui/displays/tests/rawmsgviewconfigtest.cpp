/*
 * Covers the settings of the raw message viewer, a maximum number of lines and a set of message
 * types, from the stored record up to the dialog. The record writes itself to a configuration
 * under a prefix and loads back from it. The list widget offers a Yes or No for each allowed type,
 * the form adds the field for the maximum, and the dialog puts the form above OK and Cancel. Most
 * tests push values in, read them back into a variable that holds something else, and compare.
 */
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"
#include "devicelink/helpers/constants.h"
#include "monitor-gui/displays/messages/rawmsgsetconfigwidget.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/displays/messages/rawmsgviewconfigdialog.h"
#include "monitor-gui/displays/messages/rawmsgviewconfigwidget.h"
#include "monitor-gui/displays/tests/rawmsgtestsupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

using namespace quelt_common_qt_gui;
using quelt_common_qt::rawMsgSet_t;
using quelt_common_qt::rawMsgType_t;
using quelt_displays_test::rawMsgSetOf;

namespace
{

std::string textOf(const zorvconfig::config_t &cfg, const std::string &name)
{
    // A get() that writes nothing leaves this marker, so a missing key shows up as such in the
    // failure message.
    std::string text = "<absent>";
    cfg.get(name, text);
    return text;
}

QTreeWidget *treeOf(const QWidget &form)
{
    return form.findChild<QTreeWidget *>(QStringLiteral("rawMsgTree"));
}

QLineEdit *maxLinesEdit(const QWidget &form)
{
    return form.findChild<QLineEdit *>(QStringLiteral("maxLinesLineEdit"));
}

// The choice each row shows, with the row's description, in row order.
QStringList shownChoices(const QWidget &form)
{
    // A missing tree gives an empty list and a row without a combo box gives "?", so either fails
    // the comparison instead of crashing the test.
    QStringList rows;
    QTreeWidget *tree = treeOf(form);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        auto *combo = qobject_cast<QComboBox *>(tree->itemWidget(item, 0));
        rows.append(item->text(1) + QLatin1Char('=') + (combo ? combo->currentText() : QStringLiteral("?")));
    }
    return rows;
}

TEST(RawMsgViewConfig, FreshRecordWritesTwentyLinesAndTheWholeSet)
{
    const rawMsgViewConfig_t fresh;
    EXPECT_EQ(fresh.maxLines, 20u);
    EXPECT_TRUE(fresh.msgSet.containsAll());

    zorvconfig::config_t cfg;
    // The prefix is put in front of the key as it is, so the caller has to supply the dot.
    fresh.setConfig(cfg, "viewer.");
    EXPECT_EQ(textOf(cfg, "viewer.max_lines"), "20");
    // Starts as false, so the true below can only have come from the configuration.
    bool allSet = false;
    ASSERT_TRUE(cfg.get("viewer.all_set", allSet));
    EXPECT_TRUE(allSet);
}

TEST(RawMsgViewConfig, RoundTripsAndKeepsWhatTheFileLacks)
{
    rawMsgViewConfig_t stored;
    stored.maxLines = 1800;
    stored.msgSet = rawMsgSetOf({quelt_common_qt::rawNmeaGga, quelt_common_qt::rawTss1});
    zorvconfig::config_t cfg;
    stored.setConfig(cfg, "a.");

    // The new record starts with 20 lines and the whole set. To equal the stored one it has to
    // take over 1800 and also drop the types that were not stored.
    rawMsgViewConfig_t loaded;
    loaded.loadConfig(cfg, "a.");
    EXPECT_EQ(loaded, stored);

    // Another prefix finds nothing: both fields stay.
    rawMsgViewConfig_t untouched;
    // Neither value is a default, so a load that fell back to defaults for missing keys would be
    // noticed.
    untouched.maxLines = 7;
    untouched.msgSet = rawMsgSetOf({quelt_common_qt::rawRtcm});
    const rawMsgViewConfig_t before = untouched;
    untouched.loadConfig(cfg, "b.");
    EXPECT_EQ(untouched, before);

    // Only the set under the prefix: the maximum stays.
    zorvconfig::config_t setOnly;
    // The set writes its keys straight under the record's prefix, without a level of its own,
    // which is why the record finds them here.
    stored.msgSet.setConfig(setOnly, "c.");
    rawMsgViewConfig_t partial;
    partial.maxLines = 42;
    partial.loadConfig(setOnly, "c.");
    EXPECT_EQ(partial.maxLines, 42u);
    EXPECT_EQ(partial.msgSet, stored.msgSet);
}

TEST(RawMsgSetConfigWidget, ListsEveryTypeInTypeOrderWithNoChosen)
{
    rawMsgSetConfigWidget_t list;
    EXPECT_TRUE(list.allowedSet().containsAll());
    QTreeWidget *tree = treeOf(list);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Visible"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Message Type"));
    EXPECT_FALSE(tree->rootIsDecorated());
    EXPECT_TRUE(tree->alternatingRowColors());
    ASSERT_EQ(tree->topLevelItemCount(), int(quelt_common_qt::RawMsgTypeCount));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // Row i stands for the type with the value i. The cast relies on the widget filling its
        // tree with its own item class.
        auto *item = static_cast<rawMsgSetConfigWidget_t::item_t *>(tree->topLevelItem(i));
        EXPECT_EQ(item->rawType(), rawMsgType_t(i));
        EXPECT_EQ(item->text(1), quelt_common_qt::toString(rawMsgType_t(i)));
        auto *combo = qobject_cast<QComboBox *>(tree->itemWidget(item, 0));
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), quelt_common_qt::NoString);
        EXPECT_EQ(combo->itemText(1), quelt_common_qt::YesString);
        EXPECT_EQ(combo->currentIndex(), 0);
    }
    // Starts full, so an empty result shows that getSelectedSet() clears the set it is given and
    // does not just add to it.
    rawMsgSet_t selected(true);
    list.getSelectedSet(selected);
    EXPECT_TRUE(selected.isEmpty());
}

TEST(RawMsgSetConfigWidget, ButtonsAndSelectionsReadBack)
{
    rawMsgSetConfigWidget_t list;
    using namespace quelt_common_qt;
    list.setAllowedSet(rawMsgSetOf({rawNmeaGga, rawNmeaRmc, rawRtcm}));
    auto *selectAll = list.findChild<QPushButton *>(QStringLiteral("selectAllButton"));
    auto *selectNone = list.findChild<QPushButton *>(QStringLiteral("selectNoneButton"));
    ASSERT_NE(selectAll, nullptr);
    ASSERT_NE(selectNone, nullptr);
    EXPECT_EQ(selectAll->text(), QStringLiteral("Select All"));
    EXPECT_EQ(selectNone->text(), QStringLiteral("Select None"));

    rawMsgSet_t out;
    // click() runs the connected slot before it returns, so the choices can be read at once.
    selectAll->click();
    list.getSelectedSet(out);
    EXPECT_EQ(out, list.allowedSet());

    selectNone->click();
    // Filled again, because otherwise an empty result could not be told from a call that did
    // nothing.
    out.insertAll();
    list.getSelectedSet(out);
    EXPECT_TRUE(out.isEmpty());

    // Types outside the list are not offered, so they cannot be chosen.
    list.setSelectedSet(rawMsgSetOf({quelt_common_qt::rawNmeaRmc, quelt_common_qt::rawTss1}));
    list.getSelectedSet(out);
    EXPECT_EQ(out, rawMsgSetOf({quelt_common_qt::rawNmeaRmc}));
}

TEST(RawMsgSetConfigWidget, ChangingTheAllowedSetKeepsTheChoicesThatStay)
{
    using namespace quelt_common_qt;
    rawMsgSetConfigWidget_t list;
    // A new list allows every type, so all three of these are there to be chosen.
    list.setSelectedSet(rawMsgSetOf({rawNmeaGga, rawNmeaRmc, rawTss1}));

    list.setAllowedSet(rawMsgSetOf({rawNmeaDtm, rawNmeaRmc, rawTss1}));
    // The rebuild carries the Yes of the two types that stay over to their new rows. The first
    // type was on No before and remains so, and the rows keep the order of the type values.
    EXPECT_EQ(shownChoices(list), (QStringList{toString(rawNmeaDtm) + QStringLiteral("=No"),
                                               toString(rawNmeaRmc) + QStringLiteral("=Yes"),
                                               toString(rawTss1) + QStringLiteral("=Yes")}));
    rawMsgSet_t out;
    list.getSelectedSet(out);
    EXPECT_EQ(out, rawMsgSetOf({rawNmeaRmc, rawTss1}));

    // A type that comes back starts as "No": its old choice went with it.
    list.setAllowedSet(rawMsgSet_t(true));
    list.getSelectedSet(out);
    EXPECT_EQ(out, rawMsgSetOf({rawNmeaRmc, rawTss1}));

    // An empty allowed set is valid: it leaves no rows, and so nothing selected.
    list.setAllowedSet(rawMsgSet_t());
    EXPECT_EQ(treeOf(list)->topLevelItemCount(), 0);
    list.getSelectedSet(out);
    EXPECT_TRUE(out.isEmpty());
}

TEST(RawMsgViewConfigWidget, FormCarriesTheKeypadHooks)
{
    rawMsgViewConfigWidget_t form;
    QLineEdit *edit = maxLinesEdit(form);
    ASSERT_NE(edit, nullptr);
    // The zeros are there before any setConfig() call.
    EXPECT_EQ(edit->text(), QStringLiteral("000"));
    // The hooks are dynamic properties, looked up by name at run time. The compiler does not
    // notice a misspelt one, so the test spells them out.
    EXPECT_EQ(edit->property("keypadType").toString(), QStringLiteral("numeric"));
    EXPECT_EQ(edit->property("keypadPrompt").toString(), QStringLiteral("Max. Lines to Retain"));
    EXPECT_NE(form.findChild<rawMsgSetConfigWidget_t *>(QStringLiteral("msgSetConfig")), nullptr);
}

TEST(RawMsgViewConfigWidget, MaximumShowsZeroFilledAndReadsBackWhole)
{
    struct case_t {
        unsigned stored;
        const char *shown;
    };
    // Values are padded to three digits but never cut: 7 shows as 007 and 1800 keeps its four
    // digits. The last row is the largest 32-bit unsigned value, which would not survive a detour
    // through a signed int.
    const case_t cases[] = {
        {20, "020"},
        {0, "000"},
        {7, "007"},
        {999, "999"},
        {1000, "1000"},
        {1800, "1800"},
        {4294967295u, "4294967295"},
    };
    rawMsgViewConfigWidget_t form;
    for (const case_t &c : cases) {
        SCOPED_TRACE(c.stored);
        rawMsgViewConfig_t cfg;
        cfg.maxLines = c.stored;
        form.setConfig(cfg);
        EXPECT_EQ(maxLinesEdit(form)->text(), QString::fromLatin1(c.shown));
        rawMsgViewConfig_t back;
        // A value that is in none of the rows, so a getConfig() that wrote nothing would be
        // caught.
        back.maxLines = 12345;
        form.getConfig(back);
        EXPECT_EQ(back.maxLines, c.stored);
    }
}

TEST(RawMsgViewConfigWidget, EmptyFieldGivesZeroAndTheSetRoundTrips)
{
    using namespace quelt_common_qt;
    rawMsgViewConfigWidget_t form;
    rawMsgViewConfig_t cfg;
    cfg.maxLines = 55;
    cfg.msgSet = rawMsgSetOf({rawNmeaGsv, rawYorraPvt});
    form.setConfig(cfg);

    // A cleared field has no number to parse. It counts as 0 and does not leave the caller's old
    // value in place.
    maxLinesEdit(form)->setText(QString());
    rawMsgViewConfig_t back;
    form.getConfig(back);
    EXPECT_EQ(back.maxLines, 0u);
    EXPECT_EQ(back.msgSet, cfg.msgSet);

    // The mask takes digits only.
    maxLinesEdit(form)->setText(QStringLiteral("abc"));
    // The field is empty again, as the letters were refused. The 9 has to be overwritten with 0.
    back.maxLines = 9;
    form.getConfig(back);
    EXPECT_EQ(back.maxLines, 0u);

    // Narrowing the allowed set through the form reaches the list inside it: the second type's row
    // goes, and its Yes with it.
    form.setAllowedSet(rawMsgSetOf({rawNmeaGsv}));
    EXPECT_EQ(form.allowedSet(), rawMsgSetOf({rawNmeaGsv}));
    form.getConfig(back);
    EXPECT_EQ(back.msgSet, rawMsgSetOf({rawNmeaGsv}));
}

TEST(RawMsgViewConfigDialog, OkAcceptsAndCancelRejects)
{
    // Each button gets a new dialog, so the second result cannot be left over from the first.
    for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        rawMsgViewConfigDialog_t dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Raw Message Viewer Settings"));
        EXPECT_TRUE(dialog.isModal());
        ASSERT_NE(dialog.configWidget(), nullptr);
        EXPECT_EQ(dialog.configWidget()->objectName(), QStringLiteral("configWidget"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        // open() shows the dialog and returns, so the test can click the button itself; exec()
        // would block here until someone closed the dialog.
        dialog.open();
        buttons->button(which)->click();
        EXPECT_EQ(dialog.result(), which == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
