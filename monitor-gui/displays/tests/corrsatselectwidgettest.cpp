/*
 * Tests the form in which a user picks the satellite for corrections, from the defined ones or by
 * typing an ID and a frequency. A test starts from a definitions file that the fixture writes and
 * loads into the shared corrSatSet_t, and from a widget built after that. setSelectedSat stands
 * for what the device uses, moves of the combo and text in the edits stand for the user, and the
 * labels, the combo and getSelectedSat show the outcome. Because the set is shared, some tests
 * load new definitions under a living widget and expect it to rebuild its list without being told.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/satellites/corrsat.h"
#include "monitor-gui/displays/device/corrsatselectwidget.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace quelt_common_qt_gui;
using quelt_common_qt::corrSatSet_t;

namespace
{

// What getSelectedSat reads.
struct chosen_t {
    unsigned id = 0;
    // In thousandths of a megahertz, as in the definitions: 1545485 here is 1545.4850 in the
    // custom edit.
    double frequency = 0.0;
    // True for typed-in values, and also for a defined satellite whose definition carries the
    // flag, as West does.
    bool userDefined = false;
};

// The frequency is text because it goes into the file as it stands, while the ID is turned into
// text there.
struct satLine_t {
    const char *name;
    unsigned id;
    const char *freq;
    bool userdef;
};

// Correction-service satellites as a definitions file lists them; an SBAS
// satellite that the widget does not offer comes last.
std::string satdefs(std::initializer_list<satLine_t> sats)
{
    std::string text = "id='test definitions'\n";
    int n = 0;
    for (const satLine_t &sat : sats) {
        // Keys count up from satellite_0, so two entries leave n at 2 and the SBAS one below
        // becomes satellite_2.
        const std::string p = "satellite_" + std::to_string(n++);
        text += p + "_type='plv'\n" + p + "_name='" + sat.name + "'\n" + p + "_longitude='98'\n" + p +
                "_id='" + std::to_string(sat.id) + "'\n" + p + "_net='1'\n" + p + "_freq='" + sat.freq +
                "'\n" + p + "_channel='7'\n" + p + "_beam='3'\n" + p + "_userdef='" +
                (sat.userdef ? "1" : "0") + "'\n";
    }
    const std::string p = "satellite_" + std::to_string(n);
    // With this entry in the file, comparing entries() with an exact list also proves that the
    // widget leaves it out.
    text += p + "_type='sbas'\n" + p + "_name='EGNOS 123'\n" + p + "_longitude='-5'\n" + p + "_id='123'\n";
    return text;
}

class CorrSatSelectWidget : public ::testing::Test
{
protected:
    // Loads before it builds, so a new widget already lists East, West and Custom. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(loadDefinitions({{"East", 501, "1545485", false}, {"West", 502, "1545525", true}}));
        widget = std::make_unique<corrSatSelectWidget_t>();
    }

    bool loadDefinitions(std::initializer_list<satLine_t> sats)
    {
        // The same path is written again by later loads; Truncate keeps the end of a longer old
        // list out of a shorter new one, and close flushes the text before load reads it.
        const QString path = dir.filePath(QStringLiteral("SATDEFS"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const std::string text = satdefs(sats);
        file.write(text.data(), qint64(text.size()));
        file.close();
        return corrSatSet_t::instance().load(path.toStdString());
    }

    template <typename W> W *child(const char *name) const
    {
        // Looks through nested children too. A miss is reported but the null still goes back, so a
        // test that has to stop there asserts on the pointer itself.
        W *w = widget->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox *combo() const { return child<QComboBox>("satCombo"); }
    QString currentSelection() const { return child<QLabel>("currentSelectionLabel")->text(); }
    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < combo()->count(); ++i)
            texts.append(combo()->itemText(i));
        return texts;
    }
    // Custom stands last, so its index follows the number of satellites: 2 for two of them, 1 for
    // one.
    int customIndex() const { return combo()->count() - 1; }
    std::optional<chosen_t> chosen() const
    {
        chosen_t c;
        if (!widget->getSelectedSat(c.id, c.frequency, c.userDefined))
            return std::nullopt;
        return c;
    }

    QTemporaryDir dir;
    // Declared after dir and so destroyed before the directory is removed.
    std::unique_ptr<corrSatSelectWidget_t> widget;
};

TEST_F(CorrSatSelectWidget, BuildsTheFormAndTheList)
{
    EXPECT_EQ(widget->objectName(), QStringLiteral("corrSatSelectWidget"));
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("Corrections Satellite Selection"));
    EXPECT_EQ(widget->size(), QSize(654, 113));
    EXPECT_EQ(child<QLabel>("currentSelectionTitleLabel")->text(), QStringLiteral("Current Selection:"));
    // Two dashes mean that no satellite has been set yet; ID 0 would show None instead.
    EXPECT_EQ(currentSelection(), QStringLiteral("--"));
    EXPECT_TRUE(child<QLabel>("currentSelectionLabel")->font().bold());
    EXPECT_EQ(child<QLabel>("customIdTitleLabel")->text(), QStringLiteral("ID:"));
    EXPECT_EQ(child<QLabel>("customFreqTitleLabel")->text(), QStringLiteral("Frequency (MHz):"));

    const struct {
        const char *name;
        const char *mask; // a blank of space is the default, which Qt leaves out
        const char *text;
        const char *prompt;
    } edits[] = {
        {"customIdLineEdit", "999", "000", "User-Defined Satellite ID"},
        {"customFreqLineEdit", "9999.9999", "0000.0000", "User-Defined Satellite Frequency"},
    };
    for (const auto &e : edits) {
        SCOPED_TRACE(e.name);
        auto *edit = child<QLineEdit>(e.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->inputMask(), QString::fromLatin1(e.mask));
        EXPECT_EQ(edit->text(), QString::fromLatin1(e.text));
        EXPECT_EQ(edit->property("keypadType").toString(), QStringLiteral("numeric"));
        EXPECT_EQ(edit->property("keypadPrompt").toString(), QString::fromLatin1(e.prompt));
    }

    EXPECT_EQ(entries(), (QStringList{"East", "West", "Custom"}));
    // The entry carries its ID, frequency and user-defined flag in three roles from Qt::UserRole
    // up. Custom has no ID there, which sets it apart from the satellites.
    EXPECT_EQ(combo()->itemData(1, Qt::UserRole).toUInt(), 502u);
    EXPECT_EQ(combo()->itemData(1, Qt::UserRole + 1).toDouble(), 1545525.0);
    EXPECT_TRUE(combo()->itemData(1, Qt::UserRole + 2).toBool());
    EXPECT_FALSE(combo()->itemData(2, Qt::UserRole).isValid());
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_FALSE(child<QWidget>("customSatInfoWidget")->isEnabled());
}

TEST_F(CorrSatSelectWidget, ShowsTheDevicesSatellite)
{
    const struct {
        unsigned id;
        const char *text;
    } cases[] = {{502, "West"}, {501, "East"}, {77, "Custom (ID 77)"}, {0, "None"}};
    for (const auto &c : cases) {
        widget->setSelectedSat(c.id);
        EXPECT_EQ(currentSelection(), QString::fromLatin1(c.text)) << c.id;
    }
    // Only the first selection moved the combo.
    EXPECT_EQ(combo()->currentText(), QStringLiteral("West"));
    widget->reset();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("West")) << "id 0 leaves the combo alone";
}

// Here 0 is the very first ID set, and even that one does not move the user's place in the list.
TEST_F(CorrSatSelectWidget, NoneLeavesTheComboAlone)
{
    combo()->setCurrentIndex(1);
    widget->setSelectedSat(0);
    EXPECT_EQ(currentSelection(), QStringLiteral("None"));
    EXPECT_EQ(combo()->currentIndex(), 1);
}

TEST_F(CorrSatSelectWidget, AnUndefinedSatelliteIsCustom)
{
    widget->setSelectedSat(77);
    EXPECT_EQ(currentSelection(), QStringLiteral("Custom (ID 77)"));
    EXPECT_EQ(combo()->currentIndex(), customIndex());
    EXPECT_TRUE(widget->isCustomSelected());

    // Later selections leave the user's choice until reset.
    combo()->setCurrentIndex(0);
    widget->setSelectedSat(78);
    EXPECT_EQ(combo()->currentIndex(), 0);
    widget->reset();
    EXPECT_EQ(combo()->currentIndex(), customIndex());
    // A defined ID now, yet the combo waits for reset, which goes by the latest ID set.
    widget->setSelectedSat(502);
    widget->reset();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("West"));
}

TEST_F(CorrSatSelectWidget, ResetDoesNothingBeforeASelection)
{
    combo()->setCurrentIndex(1);
    widget->reset();
    EXPECT_EQ(combo()->currentIndex(), 1);
}

TEST_F(CorrSatSelectWidget, CustomSatelliteInMegahertz)
{
    // The frequency is divided by 1000 and padded to the mask: 1545485 shows as 1545.4850, and
    // 12.5 below as 0000.0125. The ID edit is padded to three digits, the label is not.
    widget->setCustomSat(5, 1545485.0);
    EXPECT_EQ(child<QLabel>("customIdLabel")->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QLineEdit>("customIdLineEdit")->text(), QStringLiteral("005"));
    EXPECT_EQ(child<QLabel>("customFreqLabel")->text(), QStringLiteral("1545.4850"));
    EXPECT_EQ(child<QLineEdit>("customFreqLineEdit")->text(), QStringLiteral("1545.4850"));

    combo()->setCurrentIndex(customIndex());
    std::optional<chosen_t> custom = chosen();
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->id, 5u);
    EXPECT_DOUBLE_EQ(custom->frequency, 1545485.0);
    EXPECT_TRUE(custom->userDefined);

    widget->setCustomSat(123, 12.5);
    EXPECT_EQ(child<QLineEdit>("customFreqLineEdit")->text(), QStringLiteral("0000.0125"));
    custom = chosen();
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->id, 123u);
    EXPECT_DOUBLE_EQ(custom->frequency, 12.5);

    widget->clearCustomSat();
    EXPECT_EQ(child<QLabel>("customIdLabel")->text(), QStringLiteral("--"));
    EXPECT_EQ(child<QLabel>("customFreqLabel")->text(), QStringLiteral("--"));
}

TEST_F(CorrSatSelectWidget, CustomFieldsThatDoNotReadAsNumbersGiveNothing)
{
    combo()->setCurrentIndex(customIndex());
    // Untouched edits hold zeros, which read as numbers, so the result is 0 and 0.0 and not a
    // refusal.
    const std::optional<chosen_t> zeros = chosen();
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->id, 0u);
    EXPECT_EQ(zeros->frequency, 0.0);

    const struct {
        const char *name;
        const char *idText;
        const char *freqText;
    } cases[] = {{"empty id", "", "1545.4850"}, {"empty frequency", "005", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        child<QLineEdit>("customIdLineEdit")->setText(QString::fromLatin1(c.idText));
        child<QLineEdit>("customFreqLineEdit")->setText(QString::fromLatin1(c.freqText));
        // Start values that differ from what the edits could give, so a write by the refused call
        // would show.
        unsigned id = 9;
        double frequency = 9.0;
        bool userDefined = false;
        EXPECT_FALSE(widget->getSelectedSat(id, frequency, userDefined));
        EXPECT_EQ(id, 9u) << "nothing written";
    }
}

TEST_F(CorrSatSelectWidget, ReadsADefinedSatellite)
{
    combo()->setCurrentIndex(1);
    const std::optional<chosen_t> west = chosen();
    ASSERT_TRUE(west);
    EXPECT_EQ(west->id, 502u);
    EXPECT_EQ(west->frequency, 1545525.0);
    EXPECT_TRUE(west->userDefined);

    combo()->setCurrentIndex(-1);
    EXPECT_FALSE(chosen());
}

TEST_F(CorrSatSelectWidget, CustomFieldsAreEnabledExactlyWithCustom)
{
    auto *info = child<QWidget>("customSatInfoWidget");
    // Custom is entered once from a satellite and once from no entry at all, since both ways have
    // to switch the fields on.
    const struct {
        int index;
        bool custom;
    } cases[] = {{2, true}, {0, false}, {-1, false}, {2, true}, {1, false}};
    for (const auto &c : cases) {
        combo()->setCurrentIndex(c.index);
        EXPECT_EQ(info->isEnabled(), c.custom) << c.index;
        EXPECT_EQ(widget->isCustomSelected(), c.custom) << c.index;
    }
}

TEST_F(CorrSatSelectWidget, NewDefinitionsKeepTheDevicesSatelliteAndTheUsersChoice)
{
    widget->setSelectedSat(501);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("East"));
    combo()->setCurrentIndex(1); // the user's unsent choice: West

    // Order and names change while the IDs stay, so neither the index nor the name finds the
    // satellites again: 502 moves from index 1 to 0.
    ASSERT_TRUE(loadDefinitions({{"West 2", 502, "1545525", true},
                                 {"East 2", 501, "1545485", false},
                                 {"North", 503, "1545600", false}}));
    EXPECT_EQ(entries(), (QStringList{"West 2", "East 2", "North", "Custom"}));
    EXPECT_EQ(currentSelection(), QStringLiteral("East 2")) << "the device still uses 501";
    EXPECT_EQ(combo()->currentText(), QStringLiteral("West 2")) << "the user's choice stays";
    widget->reset();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("East 2"));

    // The chosen satellite is gone: back to the device's.
    combo()->setCurrentIndex(2);
    ASSERT_TRUE(loadDefinitions({{"East 3", 501, "1545485", false}}));
    EXPECT_EQ(currentSelection(), QStringLiteral("East 3"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("East 3"));

    // "Custom" stays chosen.
    combo()->setCurrentIndex(customIndex());
    // Custom moves from index 1 to 2 here, so the choice cannot be kept by index.
    ASSERT_TRUE(loadDefinitions({{"East", 501, "1545485", false}, {"West", 502, "1545525", true}}));
    EXPECT_TRUE(widget->isCustomSelected());
    EXPECT_TRUE(child<QWidget>("customSatInfoWidget")->isEnabled());
    EXPECT_EQ(currentSelection(), QStringLiteral("East"));

    // The device's satellite is gone from the definitions.
    ASSERT_TRUE(loadDefinitions({{"West", 502, "1545525", true}}));
    EXPECT_EQ(currentSelection(), QStringLiteral("Custom (ID 501)"));
}

TEST_F(CorrSatSelectWidget, NewDefinitionsBeforeAnySelection)
{
    // West is dropped by the load and there is no device satellite to fall back on, so the first
    // entry becomes current.
    combo()->setCurrentIndex(1);
    ASSERT_TRUE(loadDefinitions({{"North", 503, "1545600", false}}));
    EXPECT_EQ(currentSelection(), QStringLiteral("--"));
    EXPECT_EQ(entries(), (QStringList{"North", "Custom"}));
    EXPECT_EQ(combo()->currentIndex(), 0);
}

} // namespace
