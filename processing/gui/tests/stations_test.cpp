/*
 * Checks how stations are read from and written to a text file, and how the position entry lists,
 * picks, saves and deletes them. The first tests call the reader and writer of single lines and
 * whole files directly; the later ones drive a real widget over a file in a temporary folder.
 * There data goes from the bytes on disk through the widget's list into its entries, and back to
 * disk when a button is pressed. The widget takes its file from a process-wide default, so a test
 * writes the file first, sets the default next and constructs the widget last. Expected results
 * are mostly compared as exact bytes, which fixes field order, decimals, line ends and sorting.
 */
#include "monitor-gui/frame/angleedit.h"
#include "monitor-gui/frame/distanceedit.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/gui/devicecommonsettingsgui.h"
#include "processing/gui/devicepositionsettingswidget.h"
#include "processing/gui/stationsfile.h"
#include "processing/gui/tests/messageboxes.h"
#include "testsupport/userinput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace corvel;
using corvel_test::answer_t;

namespace
{

// Test data is written in degrees while positions are held in radians, so expected angles are
// multiplied by this before they are compared.
const double Deg = M_PI / 180.0;
// In radians. The angle entries show minutes with six decimals, and one step of these is about
// 2.9e-10 rad, so a value rounded by an entry still passes while a real change of position does
// not.
const double AngleTolerance = 1e-9;

// ---- the file's lines

TEST(stationsFileTest, LinesWithFourGoodFieldsAreStations)
{
    // The file puts longitude before latitude, but these fields hold latitude first: "1,2,3,Name"
    // is longitude 1, latitude 2, height 3. Swapping the two in a new case gives a wrong
    // expectation that looks right.
    struct lineCase_t {
        const char *line;
        const char *name;
        double latitudeDeg;
        double longitudeDeg;
        double height;
    } const cases[] = {
        {"1,2,3,Name", "Name", 2.0, 1.0, 3.0},
        {"1,2,3,Name\r\n", "Name", 2.0, 1.0, 3.0},
        {"-91.25000000,-30.50000000,12.3000,Quay 4", "Quay 4", -30.5, -91.25, 12.3},
        // The name as the list shows it and as a typed name is looked up.
        {"1,2,3, spaced name ", "spaced name", 2.0, 1.0, 3.0},
        {"1,2,3,\tTabbed\xa0", "Tabbed", 2.0, 1.0, 3.0},
        {"180,-90,0,Edge", "Edge", -90.0, 180.0, 0.0},
        // The Height entry's largest numbers.
        {"1,2,99999.99,Top", "Top", 2.0, 1.0, 99999.99},
        {"1,2,-99999.9900,Deep", "Deep", 2.0, 1.0, -99999.99},
    };
    // The cases also cover what may surround a name: a CR LF line end, blanks, a tab and the
    // Latin-1 no-break space 0xA0 are stripped, while the blank inside "Quay 4" stays.
    for (const lineCase_t &c : cases) {
        SCOPED_TRACE(c.line);
        QString name;
        stationPosition_t position;
        // Asserted because the checks below read outputs that are only filled on success.
        ASSERT_TRUE(stationsFile::parseLine(QByteArray(c.line), name, position));
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        // The tolerance leaves room for a few last-bit differences in the conversion from degrees
        // to radians and nothing more.
        EXPECT_NEAR(position.latitude, c.latitudeDeg * Deg, 1e-15);
        EXPECT_NEAR(position.longitude, c.longitudeDeg * Deg, 1e-15);
        EXPECT_DOUBLE_EQ(position.height, c.height);
    }
}

// The reader has to judge the whole line before it stores anything, because a caller may pass
// variables that already hold a good station.
TEST(stationsFileTest, OtherLinesAreSkippedWithoutTouchingTheOutputs)
{
    // Most lines break one rule only, so a failure points to the check that went missing.
    // -99999.991 lies just past the limit of 99999.99, where a comparison with a rounded value
    // would let it through.
    const char *const lines[] = {
        "1.5,2.5,3",   // three fields
        "x,2,3,Name",  // longitude not a number
        "1,y,3,Name",  // latitude not a number
        "1,2,z,Name",  // height not a number
        "1,2,3,",      // empty name
        "1,2,3,Na,me", // five fields
        "",
        "nan,2,3,Name", // not finite
        "1,2,inf,Name",
        "181,2,3,Name", // off the earth
        "1,-90.5,3,Name",
        "1,2,1e308,HugeFirst", // beyond the Height entry
        "1,2,100000,Name",
        "1,2,-99999.991,Name",
        "1,2,3,  \t",   // blanks only
        "1,2,3,Na\tme", // a name Save refuses
    };
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        // Neither this name nor the height 42 occurs in the lines, so a partial write would show.
        // "1,2,3,Na,me", for instance, has three good numbers before it fails.
        QString name = QStringLiteral("untouched");
        stationPosition_t position;
        position.height = 42.0;
        EXPECT_FALSE(stationsFile::parseLine(QByteArray(line), name, position));
        EXPECT_EQ(name, QStringLiteral("untouched"));
        EXPECT_EQ(position.height, 42.0);
    }
}

// Angles get eight decimals and the height four, rounded rather than cut: 1234.56789 becomes
// 1234.5679. The widget tests below compare whole files against this format, so a change here
// changes their expected bytes too.
TEST(stationsFileTest, LinesAreWrittenWithFixedDecimals)
{
    // Latitude comes first here as well, although the expected line starts with the longitude.
    struct formatCase_t {
        const char *name;
        double latitudeDeg;
        double longitudeDeg;
        double height;
        const char *line;
    } const cases[] = {
        {"Quay 4", -30.5, -91.25, 12.3, "-91.25000000,-30.50000000,12.3000,Quay 4\n"},
        {"Zero", 0.0, 0.0, -0.5, "0.00000000,0.00000000,-0.5000,Zero\n"},
        {"Pole", 90.0, 180.0, 1234.56789, "180.00000000,90.00000000,1234.5679,Pole\n"},
    };
    for (const formatCase_t &c : cases) {
        // Initialised by position, so the order latitude, longitude, height of the struct's
        // members matters here.
        const stationPosition_t position{c.latitudeDeg * Deg, c.longitudeDeg * Deg, c.height};
        EXPECT_EQ(stationsFile::formatLine(QString::fromLatin1(c.name), position), QByteArray(c.line));
    }
}

TEST(stationsFileTest, NamesAreStoredAsLatin1Bytes)
{
    // The letter U+00F8 is the single byte F8 in Latin-1. In UTF-8 it would be two bytes, and a
    // reader that takes the bytes as Latin-1 would then return two wrong characters.
    const QString name = QStringLiteral("K\u00f8ge Bugt");
    const QByteArray line = stationsFile::formatLine(name, stationPosition_t());
    EXPECT_TRUE(line.endsWith("K\xf8ge Bugt\n"));
    QString read;
    stationPosition_t position;
    // Reading the line back shows that writer and reader agree on the encoding, which the byte
    // check alone does not.
    ASSERT_TRUE(stationsFile::parseLine(line, read, position));
    EXPECT_EQ(read, name);
}

// An empty result means the name is good; otherwise the result is the text for the user. A comma
// is refused because it separates the fields, and U+6E2F because it has no Latin-1 byte.
TEST(stationsFileTest, NamesTheFileCannotHoldAreRefused)
{
    EXPECT_TRUE(stationsFile::nameProblem(QStringLiteral("K\u00f8ge")).isEmpty());
    EXPECT_FALSE(stationsFile::nameProblem(QStringLiteral("North, East")).isEmpty());
    EXPECT_FALSE(stationsFile::nameProblem(QStringLiteral("\u6e2f")).isEmpty());
    // The limit is inclusive: a name of exactly MaxNameLength characters passes and one more is
    // refused.
    EXPECT_TRUE(stationsFile::nameProblem(QString(stationsFile::MaxNameLength, QLatin1Char('n'))).isEmpty());
    // The expected text spells out 256, so changing MaxNameLength means changing this message, and
    // the same one in the widget tests below.
    EXPECT_EQ(stationsFile::nameProblem(QString(stationsFile::MaxNameLength + 1, QLatin1Char('n'))),
              QStringLiteral("Station name is longer than 256 characters"));
}

// A name longer than a list can show is not a station the reader takes.
TEST(stationsFileTest, NamesLongerThanTheListCanShowAreSkipped)
{
    // The longest name is read first and the same line with one more character second, so length
    // is the only difference between the accepted and the skipped line.
    QString name;
    stationPosition_t position;
    const QByteArray longest(stationsFile::MaxNameLength, 'n');
    ASSERT_TRUE(stationsFile::parseLine("1,2,3," + longest, name, position));
    EXPECT_EQ(name.size(), stationsFile::MaxNameLength);
    name = QStringLiteral("untouched");
    EXPECT_FALSE(stationsFile::parseLine("1,2,3," + longest + 'n', name, position));
    EXPECT_EQ(name, QStringLiteral("untouched"));
}

// How the reader takes a whole file: each name once, where it first stood,
// with its last line's position; the line end most lines have; a leading
// byte-order mark, which makes the names UTF-8.
TEST(stationsFileTest, AFileIsReadWithItsLineEndsRepeatedNamesAndByteOrderMark)
{
    // otherLines holds the bytes of lines that gave no station, or whose station a later line
    // replaced, each with its own line end. lineEnd is the end new lines are to get, and utf8
    // tells how names are encoded. In "a name three times" the ends are one LF and one CR LF, and
    // the tie goes to LF. A last line without an end is completed with the file's usual one: "#
    // note" becomes "# note\r\n".
    struct fileCase_t {
        const char *what;
        QByteArray content;
        QStringList names;
        double firstLatitudeDeg;
        QByteArray otherLines;
        QByteArray lineEnd;
        bool utf8;
    } const cases[] = {
        {"LF", "1,1,1,Alpha\n2,2,2,Bravo\n", {"Alpha", "Bravo"}, 1.0, "", "\n", false},
        {"CR LF, a note last without its line end",
         "1,1,1,Alpha\r\n2,2,2,Bravo\r\n# note",
         {"Alpha", "Bravo"},
         1.0,
         "# note\r\n",
         "\r\n",
         false},
        {"mostly CR LF",
         "1,1,1,Alpha\r\n# note\n2,2,2,Bravo\r\n",
         {"Alpha", "Bravo"},
         1.0,
         "# note\n",
         "\r\n",
         false},
        {"a name repeated, also with blanks",
         "1,1,1,Alpha\n2,2,2,Bravo\n3,3,3, Alpha \n",
         {"Alpha", "Bravo"},
         3.0,
         "1,1,1,Alpha\n",
         "\n",
         false},
        {"a name three times",
         "1,1,1,Alpha\n2,2,2,Alpha\r\n3,3,3,Alpha",
         {"Alpha"},
         3.0,
         "1,1,1,Alpha\n2,2,2,Alpha\r\n",
         "\n",
         false},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1,1,1,Alpha\n2,2,2,K\xC3\xB8ge\n",
         {"Alpha", "K\u00f8ge"},
         1.0,
         "",
         "\n",
         true},
        {"a byte-order mark before a note",
         "\xEF\xBB\xBF# note\r\n1,1,1,Alpha\r\n",
         {"Alpha"},
         1.0,
         "# note\r\n",
         "\r\n",
         true},
        {"a byte-order mark further on is no mark",
         "1,1,1,Alpha\n\xEF\xBB\xBF"
         "2,2,2,Bravo\n",
         {"Alpha"},
         1.0,
         "\xEF\xBB\xBF"
         "2,2,2,Bravo\n",
         "\n",
         false},
    };
    // The folder and what is in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One path serves all cases; opening it with WriteOnly truncates what the previous case left.
    const QString file = dir.filePath(QStringLiteral("read.stations"));
    for (const fileCase_t &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the life of this QFile, which flushes and closes it. Without
            // that the reader could find the file empty or incomplete.
            QFile out(file);
            // Opened without the Text flag, so LF and CR LF reach the disk exactly as the case
            // spells them on every platform.
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        stationList_t stations;
        QByteArray otherLines;
        stationsFile::textForm_t form;
        ASSERT_TRUE(stationsFile::read(file, stations, otherLines, form));
        QStringList names;
        // The names are compared in sequence: a repeated name has to stay at its first place even
        // though its position comes from its last line.
        for (const auto &station : stations)
            names.append(station.first);
        EXPECT_EQ(names, c.names);
        // Guards the call of first() below, which must not be made on an empty list.
        ASSERT_FALSE(stations.isEmpty());
        // Tells the first line of a repeated name from the last: in the repeated-name case Alpha
        // has latitude 1 on its first line and 3 on its last, and 3 is expected.
        EXPECT_NEAR(stations.first().second.latitude, c.firstLatitudeDeg * Deg, 1e-15);
        EXPECT_EQ(otherLines, c.otherLines);
        EXPECT_EQ(form.lineEnd, c.lineEnd);
        EXPECT_EQ(form.utf8, c.utf8);
    }
}

TEST(stationsFileTest, LinesAreWrittenInTheFilesForm)
{
    // The same position is written twice, so the two expected lines differ only in the bytes of
    // the name. Without a form, as in the tests above, lines end in LF and names are Latin-1.
    const stationPosition_t position{-30.5 * Deg, -91.25 * Deg, 12.3};
    stationsFile::textForm_t form;
    form.lineEnd = "\r\n";
    EXPECT_EQ(stationsFile::formatLine(QStringLiteral("K\u00f8ge"), position, form),
              QByteArray("-91.25000000,-30.50000000,12.3000,K\xf8ge\r\n"));
    // Only the name is affected by this: F8 becomes C3 B8, while the numbers and the CR LF set
    // before stay the same.
    form.utf8 = true;
    EXPECT_EQ(stationsFile::formatLine(QStringLiteral("K\u00f8ge"), position, form),
              QByteArray("-91.25000000,-30.50000000,12.3000,K\xc3\xb8ge\r\n"));
}

// ---- the position entry's list of stations

class stationsWidgetTest : public ::testing::Test
{
protected:
    // The default file is static and outlives a test, so it is cleared here; otherwise a widget
    // could load the path of an earlier test whose folder is gone. A fatal failure in SetUp keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("test.stations"));
        devicePositionSettingsWidget_t::setDefaultStationsFile(QString());
    }

    // Replaces the whole file and closes it on return, so a widget made afterwards sees all of it.
    // A failed assertion leaves only this helper, not the test that called it.
    void writeFile(const QByteArray &content)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // The marker text keeps a missing file apart from an empty one, which is a valid result once
    // the last station has been deleted.
    QByteArray fileContent() const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // A widget that loaded `file` through the process-wide default.
    std::unique_ptr<devicePositionSettingsWidget_t> makeWidget()
    {
        // The default has to be set before the widget is constructed, since the widget loads its
        // stations from it then. The file itself may be missing; the list is then empty.
        devicePositionSettingsWidget_t::setDefaultStationsFile(file);
        auto widget = std::make_unique<devicePositionSettingsWidget_t>();
        widget->show();
        return widget;
    }

    // Gives the names in the order of the list. After a Save this can differ from the order in the
    // file, because a new name is appended to the list but sorted into the file.
    static QStringList listed(devicePositionSettingsWidget_t &widget)
    {
        QStringList names;
        const auto *combo = combo_(widget);
        for (int i = 0; i < combo->count(); ++i)
            names.append(combo->itemText(i));
        return names;
    }

    // Looks the box up by its object name and does not check the result, so renaming it in the
    // form makes the tests crash instead of fail.
    static QComboBox *combo_(devicePositionSettingsWidget_t &widget)
    {
        return widget.findChild<QComboBox *>(QStringLiteral("stationCombo"));
    }

    // Types the position and name into the entries, then presses a button.
    static void enterAndPress(devicePositionSettingsWidget_t &widget, const QString &name, double latitudeDeg,
                              double longitudeDeg, double height, const char *button)
    {
        // The parameters are latitude first, but fromLonLatE takes longitude first; the swap below
        // is deliberate.
        devicePositionSettings_t settings;
        settings.stationName = name;
        settings.position =
            zorvgeodesy::coordLLE_t::fromLonLatE(longitudeDeg * Deg, latitudeDeg * Deg, height);
        // All entries are filled at once and no keys are sent, so the values do not depend on the
        // notation or unit shown or on keyboard focus. No station is picked by it either.
        widget.setSettings(settings);
        press(widget, button);
    }

    // click() runs the button's slots before it returns. A question that Save asks must therefore
    // have its answer arranged before this call, while error boxes are still open afterwards and
    // can be read.
    static void press(devicePositionSettingsWidget_t &widget, const char *button)
    {
        widget.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }

    // Picks the station from the open list with a click, as the user does.
    static void pick(devicePositionSettingsWidget_t &widget, const QString &name)
    {
        // The match is exact and case-sensitive because "Dock" and "dock" are two stations. The
        // assertions leave only this helper, so callers check the outcome themselves.
        QComboBox *combo = combo_(widget);
        const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << name.toStdString();
        // The list has to be open and exposed before the click: only then are its items laid out
        // and able to receive mouse events.
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the view. A click makes the box emit activated even if the index stays the same,
        // which setting the index in code would not do.
        const QRect item = list->visualRect(combo->model()->index(index, combo->modelColumn()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Types the keys over the whole text of an angle entry, in the notation
    // it shows (degrees and minutes at first).
    static void typeAngle(devicePositionSettingsWidget_t &widget, const char *entry, const char *keys)
    {
        // The keys are digits only; the entry supplies the separators and keeps its hemisphere. A
        // latitude takes 2 + 2 + 6 digits: "3650907660" is 36 degrees 50.907660 minutes, or
        // 36.848461 degrees, and stays south if the entry was south. A longitude takes one more
        // digit for its degrees.
        auto *text = widget.findChild<QWidget *>(QLatin1String(entry))->findChild<QLineEdit *>();
        text->selectAll();
        QTest::keyClicks(text, QString::fromLatin1(keys));
    }

    // Types the keys over the whole number of the height entry.
    static void typeHeight(devicePositionSettingsWidget_t &widget, const char *keys)
    {
        // The number is taken in the unit the entry shows at that moment, so a case that switches
        // the unit must allow for it.
        auto *text = widget.findChild<QWidget *>(QStringLiteral("heightEdit"))->findChild<QLineEdit *>();
        text->selectAll();
        QTest::keyClicks(text, QString::fromLatin1(keys));
    }

    static void selectName(devicePositionSettingsWidget_t &widget, const QString &name)
    {
        // Changes the text only. The current index and the position entries stay as they are,
        // which lets a test have one station's name beside another's position.
        combo_(widget)->setEditText(name);
    }

    static void expectShown(devicePositionSettingsWidget_t &widget, double latitudeDeg, double longitudeDeg,
                            double height)
    {
        // Reads the position the widget would hand out, not the text of the entries, so it holds
        // in any notation or unit.
        const devicePositionSettings_t shown = widget.getSettings();
        EXPECT_NEAR(shown.position.latitude(), latitudeDeg * Deg, AngleTolerance);
        EXPECT_NEAR(shown.position.longitude(), longitudeDeg * Deg, AngleTolerance);
        EXPECT_NEAR(shown.position.elevation(), height, 1e-9);
    }

    static QStringList errorTexts(devicePositionSettingsWidget_t &widget)
    {
        // Collects the text of each box found under this title, so an empty list means no station
        // error was shown, and a list of one means it was reported just once.
        QStringList texts;
        for (QMessageBox *box : corvel_test::messageBoxes(widget.window(), QStringLiteral("Station Error")))
            texts.append(box->text());
        return texts;
    }

    // Each test has its own fixture object and so its own folder, which is removed with it; no
    // test sees another's stations.
    QTemporaryDir dir;
    QString file;
};

TEST_F(stationsWidgetTest, LoadingSkipsBadLinesAndShowsTheFirstStation)
{
    // "Name" has two good lines, so it keeps its place ahead of "Quay 4" but takes latitude 6,
    // longitude 5 and height 7 from the later one. The file also mixes CR LF and LF ends.
    writeFile("1.5,2.5,3\n"
              "x,2,3,Name\n"
              "1,2,3,\n"
              "1,2,3,Name\r\n"
              "-91.25,-30.5,12.3,Quay 4\r\n"
              "5,6,7,Name\n" // the last position of a name wins; it is listed once
              "nan,1,1,Broken\n");
    auto widget = makeWidget();
    EXPECT_EQ(widget->stationsFile(), file);
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Name"), QStringLiteral("Quay 4")}));
    EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("Name"));
    expectShown(*widget, 6.0, 5.0, 7.0);

    // An index set in code applies the station's position too, without a click on the list.
    combo_(*widget)->setCurrentIndex(1);
    expectShown(*widget, -30.5, -91.25, 12.3);
    EXPECT_TRUE(errorTexts(*widget).isEmpty());
}

// Save lists a name without making it current: the first station saved
// stays the current entry while the second's position is shown. Picking
// that entry changes no index, yet it shows its own station.
TEST_F(stationsWidgetTest, APickedStationShowsItsOwnPositionAlsoWhenItsEntryIsCurrent)
{
    // No file exists yet, so the list starts empty and the first name saved becomes the current
    // entry.
    auto widget = makeWidget();
    enterAndPress(*widget, QStringLiteral("First"), -36.5, 174.75, 10.0, "saveStationButton");
    enterAndPress(*widget, QStringLiteral("Second"), 51.25, -1.5, 20.0, "saveStationButton");
    QComboBox *combo = combo_(*widget);
    ASSERT_EQ(listed(*widget), QStringList({QStringLiteral("First"), QStringLiteral("Second")}));
    ASSERT_EQ(combo->currentIndex(), 0);
    expectShown(*widget, 51.25, -1.5, 20.0);

    // The spies are made after the two saves, so they count the picks below and nothing from the
    // setup.
    QSignalSpy picks(combo, &QComboBox::activated);
    QSignalSpy indexChanges(combo, &QComboBox::currentIndexChanged);
    pick(*widget, QStringLiteral("First"));
    ASSERT_EQ(picks.count(), 1);
    // Zero index changes shows that the position came back through activated; code that listened
    // to currentIndexChanged alone would still show the second station.
    EXPECT_EQ(indexChanges.count(), 0);
    EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("First"));
    expectShown(*widget, -36.5, 174.75, 10.0);

    // A pick that changes the index shows its station too; picking it again
    // after typing over its entries shows the saved position back.
    pick(*widget, QStringLiteral("Second"));
    EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("Second"));
    expectShown(*widget, 51.25, -1.5, 20.0);
    // Same name but another position, so the second pick of this entry has something to restore
    // while its index is already current.
    devicePositionSettings_t typed;
    typed.stationName = QStringLiteral("Second");
    typed.position = zorvgeodesy::coordLLE_t::fromLonLatE(2.0 * Deg, 1.0 * Deg, 3.0);
    widget->setSettings(typed);
    pick(*widget, QStringLiteral("Second"));
    expectShown(*widget, 51.25, -1.5, 20.0);
    EXPECT_EQ(picks.count(), 3);
    // Typing over the entries and picking leave the file as the two saves wrote it.
    EXPECT_EQ(fileContent(), QByteArray("174.75000000,-36.50000000,10.0000,First\n"
                                        "-1.50000000,51.25000000,20.0000,Second\n"));
}

// What a run is given: the picked station's name with its own position.
TEST_F(stationsWidgetTest, ThePickedStationGoesIntoTheSettingsOfTheRun)
{
    // The position widget is created here as a child of the device settings, not by makeWidget, so
    // the default has to be set by hand before the parent is constructed.
    devicePositionSettingsWidget_t::setDefaultStationsFile(file);
    deviceCommonSettingsGui_t settingsWidget;
    deviceInfo_t device;
    device.flags = 0x202;
    settingsWidget.configureForDevice(device);
    settingsWidget.show();
    auto *widget = settingsWidget.findChild<devicePositionSettingsWidget_t *>(QStringLiteral("posWidget"));
    ASSERT_NE(widget, nullptr);
    enterAndPress(*widget, QStringLiteral("First"), -36.5, 174.75, 10.0, "saveStationButton");
    enterAndPress(*widget, QStringLiteral("Second"), 51.25, -1.5, 20.0, "saveStationButton");
    pick(*widget, QStringLiteral("First"));

    // getSettings hands over an object that the caller has to delete, hence the unique_ptr.
    const std::unique_ptr<deviceSettings_t> settings(settingsWidget.getSettings());
    EXPECT_EQ(settings->referenceMode(), referenceStaticKnown);
    // Checked before the pointer is used three times below.
    ASSERT_NE(settings->positionSettings(), nullptr);
    EXPECT_EQ(settings->positionSettings()->stationName, QStringLiteral("First"));
    EXPECT_NEAR(settings->positionSettings()->position.latitude(), -36.5 * Deg, AngleTolerance);
    EXPECT_NEAR(settings->positionSettings()->position.longitude(), 174.75 * Deg, AngleTolerance);
    EXPECT_NEAR(settings->positionSettings()->position.elevation(), 10.0, 1e-9);
}

// The first station of the file is picked at start. A run is given its name
// only while the entries hold its saved position, as they show it (in any
// notation or unit); typed over, the run names no station, unless the new
// position was saved under the name.
TEST_F(stationsWidgetTest, ARunIsGivenAStationsNameOnlyWithItsSavedPosition)
{
    using widget_t = devicePositionSettingsWidget_t;
    // enter acts on a new widget in which Near60 is already picked. An empty name means that the
    // run is to name no station. Longitude has no field because no case types over it.
    struct runCase_t {
        const char *what;
        std::function<void(widget_t &)> enter;
        const char *name;
        double latitudeDeg;
        double height;
    } const cases[] = {
        {"picked and left alone", [](widget_t &) {}, "Near60", -36.99999998, 5.5},
        {"shown in other notations and units",
         [](widget_t &w) {
             // The entries show rounded text after a switch. 36.99999998 degrees is 59.9999988
             // minutes past 36, so it also lies where rounding comes close to a full 60.
             w.findChild<quelt_common_qt_gui::angleEdit_t *>(QStringLiteral("latitudeEdit"))
                 ->setFormat(quelt_common_qt::latLonFormatDegMinSec);
             w.findChild<quelt_common_qt_gui::angleEdit_t *>(QStringLiteral("longitudeEdit"))
                 ->setFormat(quelt_common_qt::latLonFormatDeg);
             w.findChild<quelt_common_qt_gui::distanceEdit_t *>(QStringLiteral("heightEdit"))
                 ->setUnit(quelt_common_qt::distanceUnitUsSurveyFoot);
         },
         "Near60", -36.99999998, 5.5},
        {"latitude typed over", [](widget_t &w) { typeAngle(w, "latitudeEdit", "3650907660"); }, "",
         -36.848461, 5.5},
        {"height typed over", [](widget_t &w) { typeHeight(w, "73.25"); }, "", -36.99999998, 73.25},
        {"height typed over and saved under the name",
         [](widget_t &w) {
             // The typed height no longer matches the saved one, so the name is lost at this
             // point. Only the confirmed Save, which stores 73.25 under it, brings the name back.
             typeHeight(w, "73.25");
             corvel_test::answerNextMessageBox(answer_t::yes);
             press(w, "saveStationButton");
         },
         "Near60", -36.99999998, 73.25},
        {"height typed over, the update declined",
         [](widget_t &w) {
             // With the update declined the table still holds 5.5, so the entries match no saved
             // position for this name and the run gets none.
             typeHeight(w, "73.25");
             corvel_test::answerNextMessageBox(answer_t::no);
             press(w, "saveStationButton");
         },
         "", -36.99999998, 73.25},
        {"typed over, then picked again",
         [](widget_t &w) {
             // The pick has to undo the typed latitude as well as select the name; the expected
             // position is the saved one.
             typeAngle(w, "latitudeEdit", "3650907660");
             pick(w, QStringLiteral("Near60"));
         },
         "Near60", -36.99999998, 5.5},
        {"its name typed again with blanks around it",
         [](widget_t &w) { selectName(w, QStringLiteral(" Near60\t")); }, "Near60", -36.99999998, 5.5},
        {"the next station picked with the arrow key",
         [](widget_t &w) { QTest::keyClick(combo_(w), Qt::Key_Down); }, "Other", 1.0, 1.0},
        {"another saved station's name typed", [](widget_t &w) { selectName(w, QStringLiteral("Other")); },
         "", -36.99999998, 5.5},
        {"a name of no saved station typed",
         [](widget_t &w) {
             // No saved position can contradict a name that is not in the list, so it goes to the
             // run with whatever the entries hold.
             selectName(w, QStringLiteral("Quay 9"));
             typeAngle(w, "latitudeEdit", "3650907660");
         },
         "Quay 9", -36.848461, 5.5},
    };
    for (const runCase_t &c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because the case that confirms the update changes the height
        // in the file to 73.25.
        writeFile("174.99999998,-36.99999998,5.5,Near60\n1,1,1,Other\n");
        auto widget = makeWidget();
        // Every case starts from the first station being picked; without that the expected names
        // would mean nothing.
        ASSERT_EQ(widget->getSettings().stationName, QStringLiteral("Near60"));
        c.enter(*widget);
        const devicePositionSettings_t settings = widget->getSettings();
        EXPECT_EQ(settings.stationName, QString::fromLatin1(c.name));
        // Allows for an entry's rounding: 59.9999988 minutes shown as 59.999999 is off by about
        // 3.3e-9 degrees, within the 1e-8 allowed.
        EXPECT_NEAR(settings.position.latitude(), c.latitudeDeg * Deg, 1e-8 * Deg);
        // In metres. A value rounded to hundredths of a foot is off by up to about 0.0015 m, which
        // this lets pass; the next test is the strict one.
        EXPECT_NEAR(settings.position.elevation(), c.height, 0.002);
        EXPECT_TRUE(errorTexts(*widget).isEmpty());
    }
}

// Switching the notations and the unit changes only what the entries show:
// after ten switches a picked station is the very position it was saved
// with, not 80.501 m read back from 264.11 feet, and the run is given its
// name. A station saved with more decimals than the entries show keeps its
// name only while they hold what picking it showed: a value one step of
// the shown digits away is another place.
TEST_F(stationsWidgetTest, AStationKeepsItsPositionAndNameThroughSwitchesUntilTypedOver)
{
    using widget_t = devicePositionSettingsWidget_t;
    // name serves as a flag as well: empty means the station's name must be gone, and "Fine" is
    // replaced by "Deep" in the second round.
    const struct {
        const char *what;
        std::function<void(widget_t &)> enter;
        const char *name;
    } cases[] = {
        {"ten switches of notation and unit",
         [](widget_t &w) {
             // The three notations are ordered so that each step of the loop below changes the one
             // shown before, starting from degrees and minutes.
             const quelt_common_qt::latLonFormat_t formats[] = {quelt_common_qt::latLonFormatDegMinSec,
                                                                quelt_common_qt::latLonFormatDeg,
                                                                quelt_common_qt::latLonFormatDegMin};
             // The notation runs through the three formats and ends on the first, at i = 9. The
             // unit alternates between the values 1 and 0 and ends on 0, so the height is
             // converted again and again; any rounding kept from the text would show in the
             // result.
             for (int i = 0; i < 10; ++i) {
                 for (const char *angle : {"latitudeEdit", "longitudeEdit"})
                     w.findChild<quelt_common_qt_gui::angleEdit_t *>(QLatin1String(angle))
                         ->setFormat(formats[i % 3]);
                 w.findChild<quelt_common_qt_gui::distanceEdit_t *>(QStringLiteral("heightEdit"))
                     ->setUnit(quelt_common_qt::distanceUnit_t((i + 1) % 2));
             }
         },
         "Fine"},
        {"the height one step above the one shown", [](widget_t &w) { typeHeight(w, "80.51"); }, ""},
        {"the latitude one step beside the one shown",
         [](widget_t &w) { typeAngle(w, "latitudeEdit", "3650907675"); }, ""},
    };
    // Fine's height fits the entry exactly, Deep's does not. For both the latitude 36.84846123 is
    // 50.9076738 minutes past 36 and shows as 50.907674, so the typed 50.907675 is one step beside
    // it.
    for (const bool deep : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (deep ? " of Deep" : ""));
            // Deep's height has more decimals than the entry shows.
            writeFile(deep ? "174.76333612,-36.84846123,5.5550,Deep\n"
                           : "174.76333612,-36.84846123,80.5,Fine\n");
            auto widget = makeWidget();
            c.enter(*widget);
            // The case has just typed 80.51, which is one step above Fine's 80.50 but far from
            // Deep's height. It is replaced by 5.56, which counts as one step up because 5.5550 is
            // expected to show as 5.55.
            if (deep && QLatin1String(c.what).contains(QLatin1String("height")))
                typeHeight(*widget, "5.56");
            const devicePositionSettings_t settings = widget->getSettings();
            // True if the case expects the station to keep its name; only then is the exact
            // position compared.
            const bool kept = *c.name != 0;
            EXPECT_EQ(settings.stationName, kept ? QString::fromLatin1(deep ? "Deep" : c.name) : QString());
            if (kept) {
                // Such a tight limit passes only if the saved number itself comes back. Read back
                // from the shown minutes, the latitude would be off by about 6e-11 rad.
                EXPECT_NEAR(settings.position.latitude(), -36.84846123 * Deg, 1e-15);
                EXPECT_NEAR(settings.position.longitude(), 174.76333612 * Deg, 1e-15);
                // Deep must give 5.555 although its entry shows two decimals, so the height has to
                // come from the station and not from the text.
                EXPECT_NEAR(settings.position.elevation(), deep ? 5.555 : 80.5, 1e-12);
            }
        }
    }
}

TEST_F(stationsWidgetTest, AMissingFileGivesAnEmptyListWithoutAMessage)
{
    // Starting with one listed station shows that changing to a missing file also clears what was
    // loaded before.
    writeFile("1,2,3,Name\n");
    auto widget = makeWidget();
    ASSERT_EQ(listed(*widget).size(), 1);
    widget->setStationsFile(dir.filePath(QStringLiteral("absent.stations")));
    EXPECT_TRUE(listed(*widget).isEmpty());
    EXPECT_TRUE(errorTexts(*widget).isEmpty());
}

TEST_F(stationsWidgetTest, SavingANewStationRewritesTheFileInNameOrder)
{
    writeFile("1,1,1,Alpha\n3,3,3,Charlie\n");
    auto widget = makeWidget();
    // The blanks around the name are stripped before it is stored, so neither the file nor the
    // list below contains them.
    enterAndPress(*widget, QStringLiteral("  Bravo  "), -30.5, -91.25, -0.5, "saveStationButton");

    // The file is sorted by name and written whole, so the two old lines get the fixed decimals as
    // well: "1,1,1,Alpha" comes back as "1.00000000,1.00000000,1.0000,Alpha".
    EXPECT_EQ(fileContent(), QByteArray("1.00000000,1.00000000,1.0000,Alpha\n"
                                        "-91.25000000,-30.50000000,-0.5000,Bravo\n"
                                        "3.00000000,3.00000000,3.0000,Charlie\n"));
    // The open list gets the new name at its end; it takes the file's order only when the file is
    // loaded again.
    EXPECT_EQ(listed(*widget),
              QStringList({QStringLiteral("Alpha"), QStringLiteral("Charlie"), QStringLiteral("Bravo")}));
}

// Lines the reader does not take (a name from before the length limit, a
// note, extra commas, a height the entry cannot show, a last line without
// its line end) stay in the file as they stand, ahead of the stations, when
// Save and Delete rewrite it; only the deleted station goes.
TEST_F(stationsWidgetTest, LinesThatAreNoStationStayInTheFileThroughSaveAndDelete)
{
    // One of these lines ends in CR LF and the others in LF. Each has to keep its own end, while
    // station lines get the LF most lines have.
    const QByteArray otherLines = "1,2,3," + QByteArray(stationsFile::MaxNameLength + 1, 'n') +
                                  "\n"
                                  "# survey marks of the harbour\n"
                                  "1,2,3,Extra,Commas\r\n"
                                  "1,2,1e308,HugeFirst\n";
    writeFile(otherLines + "174.5,-36.5,10,Alpha\n"
                           "# last line without its line end");
    auto widget = makeWidget();
    ASSERT_EQ(listed(*widget), QStringList({QStringLiteral("Alpha")}));
    // The one change to a kept line: the last note gains a line end, since the first station line
    // would otherwise run on from it.
    const QByteArray keptLines = otherLines + "# last line without its line end\n";

    enterAndPress(*widget, QStringLiteral("NewOne"), 1.0, 2.0, 3.0, "saveStationButton");
    EXPECT_EQ(fileContent(), keptLines + "174.50000000,-36.50000000,10.0000,Alpha\n"
                                         "2.00000000,1.00000000,3.0000,NewOne\n");

    // The name in the edit field decides what Delete removes, so typing it is enough and no pick
    // is needed.
    selectName(*widget, QStringLiteral("Alpha"));
    press(*widget, "deleteStationButton");
    EXPECT_EQ(fileContent(), keptLines + "2.00000000,1.00000000,3.0000,NewOne\n");
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("NewOne")}));
    EXPECT_TRUE(errorTexts(*widget).isEmpty());

    // Another file's lines are not carried into it.
    const QString other = dir.filePath(QStringLiteral("other.stations"));
    // Loading another file must drop the kept lines along with the stations; if they survived, the
    // next Save would write them into the wrong file.
    widget->setStationsFile(other);
    enterAndPress(*widget, QStringLiteral("Solo"), 1.0, 2.0, 3.0, "saveStationButton");
    QFile written(other);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("2.00000000,1.00000000,3.0000,Solo\n"));
}

// Save and Delete write the file back as the user wrote it: with its line
// ends, with the byte-order mark it began with (and its names in UTF-8),
// and with the line of a repeated name whose station a later line replaced,
// kept like any line that is no station. Read again, it lists the same.
TEST_F(stationsWidgetTest, SaveAndDeleteKeepTheFileAsTheUserWroteIt)
{
    // Kept without line ends so that each case can add its own. Alpha is 174.5,-36.5,10 in the
    // input and appears here with the fixed decimals a rewrite gives it.
    const QByteArray alpha = "174.50000000,-36.50000000,10.0000,Alpha";
    const QByteArray newOne = "2.00000000,1.00000000,3.0000,NewOne";
    // In the strings below the byte-order mark is split from a digit that follows it, because a
    // hex escape takes in all hex digits after it: "\xBF1" would be read as one number. Before "#"
    // no split is needed.
    struct fileCase_t {
        const char *what;
        QByteArray content;
        QStringList listed;
        double shownLatitudeDeg;
        QByteArray afterSave;
        QByteArray afterDelete;
    } const cases[] = {
        {"CR LF",
         "174.5,-36.5,10,Alpha\r\n# note\r\n1,2,3,Bravo\r\n",
         {"Alpha", "Bravo"},
         -36.5,
         "# note\r\n" + alpha + "\r\n1.00000000,2.00000000,3.0000,Bravo\r\n" + newOne + "\r\n",
         "# note\r\n1.00000000,2.00000000,3.0000,Bravo\r\n" + newOne + "\r\n"},
        {"CR LF, the last line without its line end",
         "174.5,-36.5,10,Alpha\r\n# last note",
         {"Alpha"},
         -36.5,
         "# last note\r\n" + alpha + "\r\n" + newOne + "\r\n",
         "# last note\r\n" + newOne + "\r\n"},
        {"a repeated name",
         "1,1,1,Alpha\n1,2,3,Bravo\n174.5,-36.5,10, Alpha \n",
         {"Alpha", "Bravo"},
         -36.5,
         "1,1,1,Alpha\n" + alpha + "\n1.00000000,2.00000000,3.0000,Bravo\n" + newOne + "\n",
         "1,1,1,Alpha\n1.00000000,2.00000000,3.0000,Bravo\n" + newOne + "\n"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "174.5,-36.5,10,Alpha\n1,2,3,K\xC3\xB8ge\n",
         {"Alpha", "K\u00f8ge"},
         -36.5,
         "\xEF\xBB\xBF" + alpha + "\n1.00000000,2.00000000,3.0000,K\xC3\xB8ge\n" + newOne + "\n",
         "\xEF\xBB\xBF"
         "1.00000000,2.00000000,3.0000,K\xC3\xB8ge\n" +
             newOne + "\n"},
        {"a byte-order mark and CR LF",
         "\xEF\xBB\xBF# stations\r\n174.5,-36.5,10,Alpha\r\n",
         {"Alpha"},
         -36.5,
         "\xEF\xBB\xBF# stations\r\n" + alpha + "\r\n" + newOne + "\r\n",
         "\xEF\xBB\xBF# stations\r\n" + newOne + "\r\n"},
    };
    for (const fileCase_t &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.content);
        auto widget = makeWidget();
        // A repeated Alpha is listed before Bravo, and its position, checked below, is that of the
        // third line.
        ASSERT_EQ(listed(*widget), c.listed);
        EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("Alpha"));
        expectShown(*widget, c.shownLatitudeDeg, 174.5, 10.0);

        // NewOne sorts after the other names in all cases, so its line is expected last in the
        // file.
        enterAndPress(*widget, QStringLiteral("NewOne"), 1.0, 2.0, 3.0, "saveStationButton");
        EXPECT_EQ(fileContent(), c.afterSave);
        // Loading the file again checks that what Save wrote is readable, and the Delete below
        // then has to work from a line end and byte-order mark detected in that output.
        widget->setStationsFile(file);
        EXPECT_EQ(listed(*widget), c.listed + QStringList{QStringLiteral("NewOne")});

        selectName(*widget, QStringLiteral("Alpha"));
        press(*widget, "deleteStationButton");
        // Deleting Alpha takes only its station line. In the repeated-name case the older line
        // "1,1,1,Alpha" is not the listed station and stays.
        EXPECT_EQ(fileContent(), c.afterDelete);
        EXPECT_TRUE(errorTexts(*widget).isEmpty());
    }
}

// A name with blanks around it in the file is the name the list shows, the
// one a typed name finds: its position is applied and Delete removes it.
TEST_F(stationsWidgetTest, ANameWithBlanksAroundItIsAppliedAndDeleted)
{
    // The first line has two fields and is no station, so its leading blank must survive each
    // rewrite, unlike the blanks around the names of the stations.
    writeFile(" Leading,x\n"
              "174.5,-36.5,10, Leading\n"
              "1,2,3,Trailing \n");
    auto widget = makeWidget();
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Leading"), QStringLiteral("Trailing")}));
    EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("Leading"));
    expectShown(*widget, -36.5, 174.5, 10.0);

    pick(*widget, QStringLiteral("Trailing"));
    expectShown(*widget, 2.0, 1.0, 3.0);
    // Trailing is the current entry at this point, and the typed text names the other one. Delete
    // has to follow the text, stripped of its blanks.
    selectName(*widget, QStringLiteral(" Leading "));
    press(*widget, "deleteStationButton");
    EXPECT_TRUE(errorTexts(*widget).isEmpty());
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Trailing")}));
    EXPECT_EQ(fileContent(), QByteArray(" Leading,x\n"
                                        "1.00000000,2.00000000,3.0000,Trailing\n"));
}

// The file holds what Save writes: the Height entry's largest number is
// read back, a larger one is no station.
TEST_F(stationsWidgetTest, AHeightBeyondTheEntryIsNoStation)
{
    writeFile("1,2,1e308,HugeFirst\n"
              "1,2,100000,Over\n");
    auto widget = makeWidget();
    EXPECT_TRUE(listed(*widget).isEmpty());
    // With no station to show, the entries stay at zero instead of taking numbers from a skipped
    // line.
    expectShown(*widget, 0.0, 0.0, 0.0);

    enterAndPress(*widget, QStringLiteral("Top"), 1.0, 2.0, 99999.99, "saveStationButton");
    enterAndPress(*widget, QStringLiteral("Deep"), 1.0, 2.0, -99999.99, "saveStationButton");
    // Loading again sorts Deep before Top, as in the file, and shows the first one. The check
    // below thus proves that the extreme height was read back from disk.
    widget->setStationsFile(file);
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Deep"), QStringLiteral("Top")}));
    expectShown(*widget, 1.0, 2.0, -99999.99);
}

TEST_F(stationsWidgetTest, TheFirstSaveCreatesTheFile)
{
    // The path exists as a name only; loading it gives an empty list, and the file appears with
    // the first Save.
    auto widget = makeWidget();
    enterAndPress(*widget, QStringLiteral("First"), 1.0, 2.0, 3.0, "saveStationButton");
    EXPECT_EQ(fileContent(), QByteArray("2.00000000,1.00000000,3.0000,First\n"));
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("First")}));
}

TEST_F(stationsWidgetTest, SavingAnExistingNameAsksBeforeUpdating)
{
    struct answerCase_t {
        answer_t answer;
        bool updated;
    } const cases[] = {{answer_t::yes, true}, {answer_t::no, false}, {answer_t::escape, false}};
    for (const answerCase_t &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Written with few decimals so that any rewrite would show: an untouched file still reads
        // "1,1,1,Dock".
        writeFile("1,1,1,Dock\n");
        auto widget = makeWidget();
        QString question;
        // Has to come before the press, which does not return until the question is answered. The
        // question's text is stored in the variable for the check below.
        corvel_test::answerNextMessageBox(c.answer, &question);
        enterAndPress(*widget, QStringLiteral("Dock"), 4.0, 5.0, 6.0, "saveStationButton");

        EXPECT_EQ(question,
                  QStringLiteral("A station with the name Dock already exists.\nDo you want to update it?"));
        // Both "no" and Escape must leave the bytes alone, not merely the position: a rewrite of
        // the old values would give "1.00000000".
        EXPECT_EQ(fileContent(),
                  c.updated ? QByteArray("5.00000000,4.00000000,6.0000,Dock\n") : QByteArray("1,1,1,Dock\n"));
        EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Dock")}));
        // Picking the station again shows what the table holds.
        widget->setStationsFile(file);
        expectShown(*widget, c.updated ? 4.0 : 1.0, c.updated ? 5.0 : 1.0, c.updated ? 6.0 : 1.0);
    }
}

TEST_F(stationsWidgetTest, NamesDifferingInCaseAreTwoStations)
{
    writeFile("1,1,1,Dock\n");
    auto widget = makeWidget();
    // No answer is arranged here, because a name that differs in case is a new station and must
    // not raise the update question.
    enterAndPress(*widget, QStringLiteral("dock"), 2.0, 2.0, 2.0, "saveStationButton");
    // Sorting goes by character value, which puts the capital D before the small d.
    EXPECT_EQ(fileContent(),
              QByteArray("1.00000000,1.00000000,1.0000,Dock\n2.00000000,2.00000000,2.0000,dock\n"));
}

TEST_F(stationsWidgetTest, DeletingTheCurrentStationShowsTheNextOne)
{
    writeFile("1,1,1,Alpha\n2,2,2,Bravo\n");
    auto widget = makeWidget();
    ASSERT_EQ(widget->getSettings().stationName, QStringLiteral("Alpha"));
    // Delete takes the name from the edit field, which still shows Alpha from the loading. The
    // entry that moves into its place then supplies both name and position.
    press(*widget, "deleteStationButton");

    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Bravo")}));
    EXPECT_EQ(widget->getSettings().stationName, QStringLiteral("Bravo"));
    expectShown(*widget, 2.0, 2.0, 2.0);
    EXPECT_EQ(fileContent(), QByteArray("2.00000000,2.00000000,2.0000,Bravo\n"));

    press(*widget, "deleteStationButton");
    EXPECT_TRUE(listed(*widget).isEmpty());
    // Deleting the last station empties the file but does not remove it.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(fileContent(), QByteArray());
}

// A Save refuses what a run would refuse (with the same reason) and what the
// file cannot hold, so that no line is written that the next start would
// drop.
TEST_F(stationsWidgetTest, MistakesAreShownWithoutChangingTheFile)
{
    // latitude and longitude belong together: if the first is given, both are typed, so a case
    // with only a latitude would pass a null pointer on.
    struct mistakeCase_t {
        QString name;
        const char *button;
        const char *message;
        // Typed over the angle entries (degrees and minutes) when given.
        const char *latitude = nullptr;
        // Alpha lies at 1, 1, so typed angles are north and east, as the messages say.
        // "3675000000" is 36 degrees 75 minutes and fails on its minutes; "18030000000" is 180
        // degrees 30 minutes, reported as 180.5.
        const char *longitude = nullptr;
    } const cases[] = {
        {"   ", "saveStationButton", "Station name is empty"},
        {"", "deleteStationButton", "Station name is empty"},
        {"Nowhere", "deleteStationButton", "There is no station named Nowhere to delete"},
        {"alpha", "deleteStationButton", "There is no station named alpha to delete"},
        {"North, East", "saveStationButton", "Station name North, East must not contain a comma"},
        {QString(stationsFile::MaxNameLength + 1, QLatin1Char('n')), "saveStationButton",
         "Station name is longer than 256 characters"},
        {"Pole95", "saveStationButton",
         "The reference latitude 36\u00b075.000000'N has minutes of 60 or more", "3675000000", "17445000000"},
        {"Pole95", "saveStationButton",
         "The reference latitude 95\u00b0 is outside the range -90\u00b0 to 90\u00b0", "9500000000",
         "17445000000"},
        {"Pole95", "saveStationButton",
         "The reference longitude 174\u00b075.000000'E has minutes of 60 or more", "3650000000",
         "17475000000"},
        {"Pole95", "saveStationButton",
         "The reference longitude 180.5\u00b0 is outside the range -180\u00b0 to 180\u00b0", "3650000000",
         "18030000000"},
    };
    for (const mistakeCase_t &c : cases) {
        SCOPED_TRACE(c.message);
        writeFile("1,1,1,Alpha\n");
        auto widget = makeWidget();
        // The name goes in before the angles. Names such as "Pole95" are in no list, so entering
        // them brings no position with them.
        selectName(*widget, c.name);
        if (c.latitude) {
            typeAngle(*widget, "latitudeEdit", c.latitude);
            typeAngle(*widget, "longitudeEdit", c.longitude);
            // The widget reports the problem before a button is pressed, and the box that Save
            // opens below must show the same text.
            EXPECT_EQ(widget->positionProblem(), QString::fromUtf8(c.message));
        }
        press(*widget, c.button);
        EXPECT_EQ(errorTexts(*widget), QStringList({QString::fromUtf8(c.message)}));
        // The short decimals are still there, so the file was not even rewritten with unchanged
        // stations.
        EXPECT_EQ(fileContent(), QByteArray("1,1,1,Alpha\n"));
        EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Alpha")}));
        // The error boxes stay open after the press, so they are closed before this widget goes
        // and the next case starts.
        corvel_test::closeMessageBoxes(widget.get());
    }
}

// Fields below 60 and the poles themselves are positions that Save writes.
TEST_F(stationsWidgetTest, PolesAndFieldsBelow60AreSaved)
{
    auto widget = makeWidget();
    // The entries start at zero with no file present, so the typed angles are north and east and
    // the height is written as 0.0000.
    selectName(*widget, QStringLiteral("Pole"));
    typeAngle(*widget, "latitudeEdit", "9000000000");
    typeAngle(*widget, "longitudeEdit", "18000000000");
    press(*widget, "saveStationButton");
    // The largest minutes below 60: 59.999999 / 60 is 0.99999998333, so the file gets 36.99999998
    // and not 37. The longitude of 180 is left from the first station.
    typeAngle(*widget, "latitudeEdit", "3659999999");
    selectName(*widget, QStringLiteral("Edge"));
    press(*widget, "saveStationButton");
    EXPECT_TRUE(errorTexts(*widget).isEmpty());
    EXPECT_EQ(fileContent(), QByteArray("180.00000000,36.99999998,0.0000,Edge\n"
                                        "180.00000000,90.00000000,0.0000,Pole\n"));
}

// A file of many stations gives every one of them once, in file order, with
// the last position of a repeated name.
TEST_F(stationsWidgetTest, AFileOfManyStationsIsListedWhole)
{
    // Also the upper bound for this test: the index serves as the height, and a station numbered
    // 100000 would exceed the limit of 99999.99 and be skipped. Comparing each name with all names
    // before it would take about 5e9 comparisons here.
    const int count = 100000;
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += "1,2," + QByteArray::number(i) + ",Station " + QByteArray::number(i) + '\n';
    // Repeats the first name at the very end, so the number of names must stay the same while
    // Station 0 takes its position from here.
    content += "5,6,7,Station 0\n";
    writeFile(content);
    auto widget = makeWidget();
    const QStringList names = listed(*widget);
    ASSERT_EQ(names.size(), count);
    EXPECT_EQ(names.first(), QStringLiteral("Station 0"));
    EXPECT_EQ(names[count / 2], QStringLiteral("Station %1").arg(count / 2));
    EXPECT_EQ(names.last(), QStringLiteral("Station %1").arg(count - 1));
    expectShown(*widget, 6.0, 5.0, 7.0);
    selectName(*widget, QStringLiteral("Station 99999"));
    // Typing the name does not move the index, so the last entry is selected here in code to have
    // its position shown.
    combo_(*widget)->setCurrentIndex(count - 1);
    expectShown(*widget, 2.0, 1.0, 99999.0);
}

// A name of 10 MB in the file is skipped; the form keeps the width it has
// without it and its window still closes. Long names that are kept do not
// widen the form either.
TEST_F(stationsWidgetTest, LongNamesLeaveTheFormsWidthAlone)
{
    writeFile("1,1,1,Alpha\n");
    auto usual = makeWidget();
    // The width depends on platform and font, so it is measured on a form with a short name
    // instead of being written as a number.
    const int usualHint = usual->sizeHint().width();
    const int usualWidth = usual->width();
    // The first form is destroyed before the file is rewritten, so the two are not open side by
    // side.
    usual.reset();

    // The 10 MB name lies between two good lines, so the list also shows that reading goes on
    // after it. The last name has exactly the longest length allowed.
    writeFile("1,1,1,Alpha\n1,1,1," + QByteArray(10 * 1024 * 1024, 'n') + "\n1,1,1," +
              QByteArray(stationsFile::MaxNameLength, 'm') + '\n');
    auto widget = makeWidget();
    EXPECT_EQ(listed(*widget),
              QStringList({QStringLiteral("Alpha"), QString(stationsFile::MaxNameLength, 'm')}));
    EXPECT_EQ(widget->sizeHint().width(), usualHint);
    EXPECT_EQ(widget->width(), usualWidth);
    // close() returns true only if the window accepted it.
    EXPECT_TRUE(widget->close());
    EXPECT_FALSE(widget->isVisible());
}

// Leaving the typed name of another listed station makes the list pick it;
// when that happens because the window closes, nothing is shown any more.
TEST_F(stationsWidgetTest, TheWindowClosesWithAnotherStationsNameTyped)
{
    writeFile("1,1,1,Alpha\n2,2,2,Bravo\n");
    auto widget = makeWidget();
    // Focus can only be given in an active window, and the test depends on the box losing it
    // later.
    ASSERT_TRUE(quelt_test::showActive(*widget));
    combo_(*widget)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(combo_(*widget)->hasFocus());
    // Selects the whole text so that the keys replace "Alpha" instead of being added to it.
    QTest::keyClick(combo_(*widget), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo_(*widget), QStringLiteral("Bravo"));
    // Typing alone has not picked Bravo, so that pick is still to come when the focus goes.
    EXPECT_EQ(combo_(*widget)->currentIndex(), 0);
    // Destroying the form takes the focus from the box and triggers the pick while the form is
    // being taken down. Nothing is compared afterwards: the test passes if the destruction ends
    // without a crash.
    widget.reset();
}

TEST_F(stationsWidgetTest, AFileThatCannotBeWrittenIsReportedAndTheTableKeepsTheChange)
{
    // Opening a file for writing does not create missing folders, so this path fails on every
    // platform without any change of access rights.
    const QString unwritable = dir.filePath(QStringLiteral("no-such-folder/test.stations"));
    auto widget = makeWidget();
    widget->setStationsFile(unwritable);
    enterAndPress(*widget, QStringLiteral("Kept"), 1.0, 2.0, 3.0, "saveStationButton");

    const QStringList errors = errorTexts(*widget);
    // Asserted because the element is read below.
    ASSERT_EQ(errors.size(), 1);
    // Only the start is compared, as the reason that follows comes from the system and differs
    // between platforms. The size check after it makes sure that there is a reason at all.
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Failed to save stations to file\n\"%1\":\n").arg(unwritable)))
        << errors[0].toStdString();
    EXPECT_GT(errors[0].size(),
              QStringLiteral("Failed to save stations to file\n\"%1\":\n").arg(unwritable).size());
    // The failed write does not undo the change: the station remains listed and could still be
    // saved to another place.
    EXPECT_EQ(listed(*widget), QStringList({QStringLiteral("Kept")}));
    corvel_test::closeMessageBoxes(widget.get());
}

} // namespace
