/*
 * Tests the form for editing QC thresholds and the dialog around it. The form shows each threshold
 * twice: a label with the value in force and a line edit with the entry. setQcSettings fills both,
 * the default buttons change entries alone, and getQcSettings writes the entries into a settings
 * object after putting them in order. Neither the form nor the dialog writes settings back by
 * itself, so a caller has to ask for them. Widgets are found by object name, which makes those
 * names part of what is tested.
 */
#include "monitor-gui/quality/qcsettingswidget.h"
#include "monitor-gui/quality/qcsettingsdialog.h"

#include "devicelink/model/qcsettings.h"
#include "testsupport/qstringprinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace quelt_common_qt_gui;
using quelt_common_qt::qcSettings_t;

namespace
{

// Settings of a device class the form does not edit.
class otherQcSettings_t : public quelt_common_qt::qcSettingsBase_t
{
public:
    // Counts calls so a test can see that the form left this object alone. It is mutable because
    // the counted method is const.
    mutable int lunderCalls = 0;
    void setIsLunder(bool) const override { ++lunderCalls; }
    void reset() override {}
    void save(zorvconfig::config_t &, const std::string &) const override {}
    void load(zorvconfig::config_t &, const std::string &) override {}
};

// Reads a line edit or a label by name, so the tests can treat entries and values in force alike.
QString text(const QWidget &form, const QString &name)
{
    if (const auto *edit = form.findChild<QLineEdit *>(name))
        return edit->text();
    if (const auto *label = form.findChild<QLabel *>(name))
        return label->text();
    // Matches no expected text, and carries the name so that a failure tells which widget was not
    // found.
    return QStringLiteral("<missing %1>").arg(name);
}

// Returns void because ASSERT_NE needs that. A failed assertion leaves this helper, not the test
// that called it.
void enter(QWidget &form, const QString &name, const QString &value)
{
    auto *edit = form.findChild<QLineEdit *>(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setText(value);
}

// Reads a numbered row of widgets; the names on the form count from 1, so the pattern's %1 runs
// from 1 to count.
QStringList texts(const QWidget &form, const char *pattern, int count)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result.append(text(form, QString::fromLatin1(pattern).arg(i)));
    return result;
}

// The flag selects the default thresholds: the unit variance limits are 2 and 5 with false, and 4
// and 10 with true.
qcSettings_t plvSettings(bool lunder)
{
    return qcSettings_t(lunder);
}

TEST(qcSettingsWidget, startsOnThePrecisionPageWithBlankValues)
{
    qcSettingsWidget_t form;
    EXPECT_EQ(form.objectName(), QStringLiteral("qcSettingsWidget"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form"));
    auto *stack = form.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("precisionPage"));
    // Without settings the labels show that no value is in force, while the entries show zeros in
    // the shape of their mask.
    EXPECT_EQ(texts(form, "semiMajor%1Label", 5), QStringList(5, QStringLiteral("--")));
    EXPECT_EQ(texts(form, "semiMajor%1LineEdit", 5), QStringList(5, QStringLiteral("00.00")));
    // Aspect ratios and unit variances have one decimal, the axis and MDE thresholds two.
    EXPECT_EQ(texts(form, "aspectRatio%1LineEdit", 2), QStringList(2, QStringLiteral("00.0")));
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceBadLineEdit")), QStringLiteral("00.0"));
    const auto *edit = form.findChild<QLineEdit *>(QStringLiteral("mdePos3LineEdit"));
    ASSERT_NE(edit, nullptr);
    // The blank is the default one, so the mask reads back without it.
    EXPECT_EQ(edit->inputMask(), QStringLiteral("99.99"));
    EXPECT_EQ(edit->property("keypadType").toString(), QStringLiteral("numeric"));
    EXPECT_EQ(edit->property("keypadPrompt").toString(), QStringLiteral("MDE(r) Band 3 Threshold"));
}

TEST(qcSettingsWidget, comboChoosesThePage)
{
    qcSettingsWidget_t form;
    auto *combo = form.findChild<QComboBox *>(QStringLiteral("qcCombo"));
    auto *stack = form.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(stack, nullptr);
    const char *pages[] = {"precisionPage", "unitVariancePage", "reliabilityPage"};
    const char *items[] = {"Precision", "Unit Variance", "Reliability"};
    // Goes backwards because the form starts on page 0. Choosing the index that is already current
    // emits no change signal, so starting with 0 would test nothing.
    for (int i : {2, 1, 0}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(combo->itemText(i), QString::fromLatin1(items[i]));
        combo->setCurrentIndex(i);
        EXPECT_EQ(stack->currentWidget()->objectName(), QString::fromLatin1(pages[i]));
    }
}

TEST(qcSettingsWidget, showsValuesInForceAndZeroFilledEntries)
{
    qcSettingsWidget_t form;
    qcSettings_t settings = plvSettings(false);
    settings.setAspectRatioThresholds({1.5f, 2.0f, 3.0f}); // one more than the rows
    form.setQcSettings(&settings);
    // Labels show the plain number, while entries are filled with a leading zero to fit the mask.
    EXPECT_EQ(texts(form, "semiMajor%1Label", 5), QStringList({"6.00", "3.00", "2.00", "1.00", "0.50"}));
    EXPECT_EQ(texts(form, "semiMajor%1LineEdit", 5),
              QStringList({"06.00", "03.00", "02.00", "01.00", "00.50"}));
    // The form has two rows for this list, so the third threshold is not shown.
    EXPECT_EQ(texts(form, "aspectRatio%1Label", 2), QStringList({"1.5", "2.0"}));
    EXPECT_EQ(texts(form, "aspectRatio%1LineEdit", 2), QStringList({"01.5", "02.0"}));
    EXPECT_EQ(texts(form, "mdePos%1LineEdit", 5), QStringList({"20.00", "10.00", "05.00", "02.00", "01.00"}));
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceWarnLabel")), QStringLiteral("2.0"));
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceBadLabel")), QStringLiteral("5.0"));
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceWarnLineEdit")), QStringLiteral("02.0"));
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceBadLineEdit")), QStringLiteral("05.0"));

    // Written back, the lists have exactly as many thresholds as rows.
    qcSettings_t read;
    // Writes the entries into a separate object, so the comparison is with what the form holds and
    // not with the object it was given.
    form.getQcSettings(&read);
    // The surplus 3.0 is lost on the way through the form.
    EXPECT_EQ(read.aspectRatioThresholds(), QList<float>({1.5f, 2.0f}));
    EXPECT_EQ(read.semiMajorThresholds(), settings.semiMajorThresholds());
    EXPECT_EQ(read.mdePosThresholds(), settings.mdePosThresholds());
    EXPECT_EQ(read.unitVarianceWarn(), 2.0f);
    EXPECT_EQ(read.unitVarianceBad(), 5.0f);
}

// A list shorter than its rows is not an error. The labels say that there is no value, but an
// entry needs a number and shows zero.
TEST(qcSettingsWidget, shortListShowsNoDataAndZeroes)
{
    qcSettingsWidget_t form;
    qcSettings_t settings = plvSettings(false);
    settings.setMdePosThresholds({});
    // Two thresholds for five rows: the first two are filled and the remaining three count as
    // missing.
    settings.setSemiMajorThresholds({4.0f, 3.0f});
    form.setQcSettings(&settings);
    EXPECT_EQ(texts(form, "mdePos%1Label", 5), QStringList(5, QStringLiteral("--")));
    EXPECT_EQ(texts(form, "mdePos%1LineEdit", 5), QStringList(5, QStringLiteral("00.00")));
    EXPECT_EQ(texts(form, "semiMajor%1Label", 5), QStringList({"4.00", "3.00", "--", "--", "--"}));
    EXPECT_EQ(texts(form, "semiMajor%1LineEdit", 5),
              QStringList({"04.00", "03.00", "00.00", "00.00", "00.00"}));
}

// The form accepts entries in any order and corrects them on reading. The first threshold is kept
// and each later one is limited by the one before it.
TEST(qcSettingsWidget, readingKeepsTheOrderTheBandsNeed)
{
    struct row_t {
        const char *what;
        QStringList entered;
        QList<float> written;
    };
    // Semi-major thresholds must not rise. In the first row 5 follows 2 and is cut to 2; in the
    // second a blank reads as 0, which pulls the later 1 and 2 down to 0 as well. The third is in
    // order and passes unchanged.
    const row_t rows[] = {
        {"semi-major descending",
         {"02.00", "05.00", "01.00", "01.00", "00.50"},
         {2.0f, 2.0f, 1.0f, 1.0f, 0.5f}},
        {"semi-major blank fields", {"03.00", "  .  ", "", "01.00", "02.00"}, {3.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"semi-major in order",
         {"09.50", "04.25", "03.00", "00.75", "00.10"},
         {9.5f, 4.25f, 3.0f, 0.75f, 0.1f}},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.what);
        // A new form for each row, so no entry remains from the one before.
        qcSettingsWidget_t form;
        for (int i = 0; i < 5; ++i)
            enter(form, QStringLiteral("semiMajor%1LineEdit").arg(i + 1), row.entered[i]);
        qcSettings_t read;
        form.getQcSettings(&read);
        EXPECT_EQ(read.semiMajorThresholds(), row.written);
    }

    qcSettingsWidget_t form;
    enter(form, QStringLiteral("unitVarianceWarnLineEdit"), QStringLiteral("06.0"));
    enter(form, QStringLiteral("unitVarianceBadLineEdit"), QStringLiteral("05.0"));
    enter(form, QStringLiteral("aspectRatio1LineEdit"), QStringLiteral("03.0"));
    enter(form, QStringLiteral("aspectRatio2LineEdit"), QStringLiteral("02.5"));
    enter(form, QStringLiteral("mdePos1LineEdit"), QStringLiteral("10.00"));
    enter(form, QStringLiteral("mdePos2LineEdit"), QStringLiteral("12.00"));
    qcSettings_t read;
    // The direction depends on the list: unit variances and aspect ratios must not fall, MDE
    // thresholds must not rise.
    form.getQcSettings(&read);
    EXPECT_EQ(read.unitVarianceWarn(), 6.0f);
    // The bad limit of 5 lies below the warn limit and is raised to 6; the warn limit itself is
    // kept.
    EXPECT_EQ(read.unitVarianceBad(), 6.0f);
    // The second ratio, 2.5, is raised to the first, 3.
    EXPECT_EQ(read.aspectRatioThresholds(), QList<float>({3.0f, 3.0f}));
    // Here the second value is lowered instead, from 12 to 10. The three fields left untouched
    // read as 0.
    EXPECT_EQ(read.mdePosThresholds(), QList<float>({10.0f, 10.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(qcSettingsWidget, defaultsFillOnlyTheEntriesWithTheReceiverModelsValues)
{
    qcSettingsWidget_t form;
    // The flag true goes into the form with the settings and decides which defaults the buttons
    // fill in.
    qcSettings_t settings = plvSettings(true);
    form.setQcSettings(&settings);
    EXPECT_EQ(text(form, QStringLiteral("unitVarianceWarnLabel")), QStringLiteral("4.0"));

    struct row_t {
        const char *button;
        const char *warn;
        const char *bad;
        const char *semiMajor1;
        const char *mdePos5;
    };
    // The plv row repeats the values in force, so its entries end up equal to the labels, while
    // those of the sbas row differ from them.
    const row_t rows[] = {
        {"sbasDefaultsButton", "10.0", "25.0", "15.00", "02.50"},
        {"plvDefaultsButton", "04.0", "10.0", "06.00", "01.00"},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.button);
        // Changes the entry first, so a button that does nothing cannot pass by finding the right
        // value already there.
        enter(form, QStringLiteral("unitVarianceWarnLineEdit"), QStringLiteral("00.5"));
        auto *button = form.findChild<QPushButton *>(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(text(form, QStringLiteral("unitVarianceWarnLineEdit")), QString::fromLatin1(row.warn));
        EXPECT_EQ(text(form, QStringLiteral("unitVarianceBadLineEdit")), QString::fromLatin1(row.bad));
        EXPECT_EQ(text(form, QStringLiteral("semiMajor1LineEdit")), QString::fromLatin1(row.semiMajor1));
        EXPECT_EQ(text(form, QStringLiteral("mdePos5LineEdit")), QString::fromLatin1(row.mdePos5));
        // The same for both buttons, unlike the other thresholds.
        EXPECT_EQ(text(form, QStringLiteral("aspectRatio1LineEdit")), QStringLiteral("01.5"));
        // The values in force stay those last given.
        EXPECT_EQ(text(form, QStringLiteral("unitVarianceWarnLabel")), QStringLiteral("4.0"));
        EXPECT_EQ(text(form, QStringLiteral("unitVarianceBadLabel")), QStringLiteral("10.0"));
        EXPECT_EQ(text(form, QStringLiteral("semiMajor1Label")), QStringLiteral("6.00"));
    }

    // The receiver-model flag goes back with the values.
    qcSettings_t read(false);
    form.getQcSettings(&read);
    // The object was made with the flag false, so true can come from the form alone.
    EXPECT_TRUE(read.isLunder());
    // The plv button was the last one pressed, so its entries are what is read.
    EXPECT_EQ(read.unitVarianceWarn(), 4.0f);
    EXPECT_EQ(read.unitVarianceBad(), 10.0f);
}

// Both directions must ignore what is not a qcSettings_t: setting leaves the form as it is,
// reading leaves the object untouched.
TEST(qcSettingsWidget, settingsOfAnotherClassOrNullAreIgnored)
{
    qcSettingsWidget_t form;
    otherQcSettings_t other;
    form.setQcSettings(&other);
    form.setQcSettings(nullptr);
    EXPECT_EQ(texts(form, "semiMajor%1Label", 5), QStringList(5, QStringLiteral("--")));

    // Gives the form an entry that it could write, so that ignoring the object is a real decision.
    enter(form, QStringLiteral("semiMajor1LineEdit"), QStringLiteral("07.00"));
    form.getQcSettings(&other);
    form.getQcSettings(nullptr);
    // A form that wrote to the object would pass on the flag, and the counter would show it.
    EXPECT_EQ(other.lunderCalls, 0);

    // Another class given after real settings leaves them shown.
    qcSettings_t settings = plvSettings(false);
    form.setQcSettings(&settings);
    // The form is not blanked either, so the values of the earlier settings stay on show.
    form.setQcSettings(&other);
    EXPECT_EQ(text(form, QStringLiteral("semiMajor1Label")), QStringLiteral("6.00"));
}

// The dialog reports which button was pressed and leaves the reading to its caller.
TEST(qcSettingsDialog, holdsTheFormAndClosesWithTheButtons)
{
    struct row_t {
        QDialogButtonBox::StandardButton button;
        int result;
    };
    const row_t rows[] = {{QDialogButtonBox::Ok, QDialog::Accepted},
                          {QDialogButtonBox::Cancel, QDialog::Rejected}};
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.result);
        // Each button closes the dialog, so each row gets a new one.
        qcSettingsDialog_t dialog;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("qcSettingsDialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("QC Settings"));
        ASSERT_NE(dialog.settingsWidget(), nullptr);
        EXPECT_EQ(dialog.settingsWidget()->objectName(), QStringLiteral("qcSettingsWidget"));
        EXPECT_EQ(dialog.settingsWidget()->focusPolicy(), Qt::TabFocus);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);

        // Closing does not read the form.
        qcSettings_t settings = plvSettings(false);
        dialog.settingsWidget()->setQcSettings(&settings);
        enter(*dialog.settingsWidget(), QStringLiteral("semiMajor1LineEdit"), QStringLiteral("09.00"));
        // open() returns at once, so the test can press a button next. exec() would wait here for
        // a click that does not come.
        dialog.open();
        buttons->button(row.button)->click();
        EXPECT_EQ(dialog.result(), row.result);
        EXPECT_FALSE(dialog.isVisible());
        // The entry of 9 has not reached the settings, even after Ok. A caller who wants it has to
        // call getQcSettings on the form once the dialog is accepted.
        EXPECT_EQ(settings.semiMajorThresholds().first(), 6.0f);
    }
}

} // namespace
