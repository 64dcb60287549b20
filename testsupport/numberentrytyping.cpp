#include "testsupport/numberentrytyping.h"

#include "testsupport/userinput.h"
#include "testsupport/widgetlocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace quelt_test
{

namespace
{

using reach_t = fieldReach_t;

// Where a click lands in the shown number (00073.25).
enum class place_t {
    none,
    firstDigit,     // before the first digit
    lastWholeDigit, // before the 3
    point,          // just before the point
    decimals,       // between the two decimals
    rightOfText,    // in the field's right half, right of the text
};

struct typedCase_t {
    reach_t how;
    place_t at;
    double old;
    const char *keys;
    double value;
    const char *shown;
};

// clang-format off
const typedCase_t TypedCases[] = {
    // A typed number replaces the value, with or without its leading zeros.
    {reach_t::tab, place_t::none, 0.0, "73.25", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, 73.25, "73.25", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, 73.25, "5", 5.0, "00005.00"},
    {reach_t::tab, place_t::none, 73.25, "00073.25", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, 0.0, "0007325", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, 12.5, ".5", 0.5, "00000.50"},
    {reach_t::tab, place_t::none, 12.5, "12345.67", 12345.67, "12345.67"},
    {reach_t::selectAll, place_t::none, 73.25, "73.25", 73.25, "00073.25"},
    {reach_t::selectAll, place_t::none, 73.25, "5", 5.0, "00005.00"},
    {reach_t::selectAll, place_t::none, 0.0, "12.5", 12.5, "00012.50"},
    {reach_t::emptied, place_t::none, 73.25, "5.75", 5.75, "00005.75"},
    // A typed sign sets the sign chooser.
    {reach_t::tab, place_t::none, 73.25, "-30", -30.0, "00030.00"},
    {reach_t::tab, place_t::none, 73.25, "-5.5", -5.5, "00005.50"},
    {reach_t::tab, place_t::none, 73.25, "-0.75", -0.75, "00000.75"},
    {reach_t::tab, place_t::none, -30.0, "+12", 12.0, "00012.00"},
    {reach_t::clickFrom, place_t::decimals, 73.25, "-30", -30.0, "00030.00"},
    {reach_t::endLeft, place_t::none, 73.25, "-", -73.25, "00073.25"},
    // A number typed without a sign over the whole value is positive;
    // digits typed at a cursor inside the number keep its sign.
    {reach_t::tab, place_t::none, -12.5, "73.25", 73.25, "00073.25"},
    {reach_t::clickFrom, place_t::decimals, -12.5, "73.25", 73.25, "00073.25"},
    {reach_t::selectAll, place_t::none, -12.5, ".5", 0.5, "00000.50"},
    {reach_t::emptied, place_t::none, -12.5, "5", 5.0, "00005.00"},
    {reach_t::clickInside, place_t::lastWholeDigit, -73.25, "4", -74.25, "00074.25"},
    {reach_t::endLeft, place_t::none, -73.25, "4.5", -74.5, "00074.50"},
    // Letters are refused and keep the value; blanks around a number are
    // no part of it.
    {reach_t::tab, place_t::none, -12.5, "abc", -12.5, "00012.50"},
    {reach_t::clickFrom, place_t::point, 73.25, "x", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, -12.5, " 73.25 ", 73.25, "00073.25"},
    // A comma is the decimal point.
    {reach_t::tab, place_t::none, 0.0, "73,25", 73.25, "00073.25"},
    {reach_t::tab, place_t::none, 73.25, "73,25", 73.25, "00073.25"},
    {reach_t::clickFrom, place_t::rightOfText, 73.25, "73,25", 73.25, "00073.25"},
    {reach_t::endLeft, place_t::none, 73.25, ",5", 73.5, "00073.50"},
    // A click from another field selects the value wherever it lands.
    {reach_t::clickFrom, place_t::firstDigit, 0.0, "73.25", 73.25, "00073.25"},
    {reach_t::clickFrom, place_t::firstDigit, 73.25, "5.5", 5.5, "00005.50"},
    {reach_t::clickFrom, place_t::firstDigit, 73.25, "0001250", 12.5, "00012.50"},
    {reach_t::clickFrom, place_t::firstDigit, 73.25, "12.34", 12.34, "00012.34"},
    {reach_t::clickFrom, place_t::lastWholeDigit, 73.25, "12.34", 12.34, "00012.34"},
    {reach_t::clickFrom, place_t::point, 73.25, "12.34", 12.34, "00012.34"},
    {reach_t::clickFrom, place_t::decimals, 73.25, "12.34", 12.34, "00012.34"},
    {reach_t::clickFrom, place_t::rightOfText, 73.25, "12.34", 12.34, "00012.34"},
    {reach_t::clickFrom, place_t::rightOfText, 73.25, "5", 5.0, "00005.00"},
    {reach_t::clickFrom, place_t::lastWholeDigit, 73.25, ".5", 0.5, "00000.50"},
    // A point typed at a cursor placed inside the shown number keeps its
    // whole number.
    {reach_t::endLeft, place_t::none, 73.25, ".5", 73.5, "00073.50"},
    {reach_t::clickInside, place_t::lastWholeDigit, 73.25, ".5", 73.5, "00073.50"},
    {reach_t::clickInside, place_t::point, 73.25, ".5", 73.5, "00073.50"},
    {reach_t::clickInside, place_t::lastWholeDigit, 73.25, ",5", 73.5, "00073.50"},
    {reach_t::clickInside, place_t::decimals, 73.25, ".5", 73.5, "00073.50"},
    // Digits typed and then a point: the digits before the cursor are the
    // whole number and the decimals start afresh, also when the last digit
    // filled the last whole place and the mask moved the cursor past its
    // point.
    {reach_t::endLeft, place_t::none, 73.25, "4.5", 74.5, "00074.50"},
    {reach_t::endLeft, place_t::none, 73.25, "4,5", 74.5, "00074.50"},
    {reach_t::endLeft, place_t::none, 73.25, "4.", 74.0, "00074.00"},
    {reach_t::clickInside, place_t::lastWholeDigit, 73.25, "4.5", 74.5, "00074.50"},
    {reach_t::clickInside, place_t::firstDigit, 73.25, "12.5", 12.5, "00012.50"},
    {reach_t::clickInside, place_t::firstDigit, 73.25, "12345,6", 12345.6, "12345.60"},
    // A second click edits in place.
    {reach_t::clickInside, place_t::lastWholeDigit, 73.25, "4", 74.25, "00074.25"},
    {reach_t::clickInside, place_t::decimals, 73.25, "9", 73.29, "00073.29"},
};
// clang-format on

std::string describe(const typedCase_t &c)
{
    static const char *const places[] = {"",
                                         " before the first digit",
                                         " before the last whole digit",
                                         " before the point",
                                         " among the decimals",
                                         " right of the text"};
    return std::string(quelt_test::describe(c.how)) + places[int(c.at)] + ", " + std::to_string(c.old) +
           ", keys \"" + c.keys + "\"";
}

// Where a click puts the cursor at that place of the shown number (the
// field's right half for the place right of the text); null when no click
// does.
QPoint clickPoint(QLineEdit *text, place_t at)
{
    if (at == place_t::rightOfText)
        return QPoint(text->width() * 3 / 4, text->height() / 2);
    const int point = int(text->displayText().indexOf(QLatin1Char('.')));
    switch (at) {
    case place_t::lastWholeDigit:
        return cursorPoint(text, point - 1);
    case place_t::point:
        return cursorPoint(text, point);
    case place_t::decimals:
        return cursorPoint(text, point + 2);
    default:
        return cursorPoint(text, 0);
    }
}

// A number brought from elsewhere, with the value it gives a signed entry
// (a height); the other entries follow from it.
struct broughtCase_t {
    const char *keys;
    double old;
    double value;
    // No number: the value is kept.
    bool refused;
    // Only into angle entries (decimal degrees of a report).
    bool anglesOnly;
};

// clang-format off
const broughtCase_t BroughtCases[] = {
    {"-12.5", 73.25, -12.5, false, false},
    {"73,25", 0.0, 73.25, false, false},
    {"-0,75", 73.25, -0.75, false, false},
    {" 73.25 ", -12.5, 73.25, false, false},
    {"abc", -12.5, -12.5, true, false},
    {"73.25", -12.5, 73.25, false, false},
    {"+12", -30.0, 12.0, false, false},
    {"-36.848461", 12.5, -36.848461, false, true},
    {"174.763336", -12.5, 174.763336, false, true},
    {"174.763336", 12.5, 174.763336, false, true},
};
// clang-format on

struct broughtWay_t {
    reach_t reach;
    putIn_t put;
};

const broughtWay_t BroughtWays[] = {
    {reach_t::tab, putIn_t::typed},
    {reach_t::clickFrom, putIn_t::typed},
    {reach_t::tab, putIn_t::ctrlV},
    {reach_t::clickFrom, putIn_t::contextMenu},
};

// What the entry holds after `c` was put in as `put` does.
double broughtValue(const maskedNumberEntry_t &entry, const broughtCase_t &c, putIn_t put)
{
    const double old = entry.hasSign ? c.old : std::fabs(c.old);
    if (c.refused)
        return old;
    const QString keys = QString::fromLatin1(c.keys);
    const bool signTyped = keys.contains(QLatin1Char('-')) || keys.contains(QLatin1Char('+'));
    if (!entry.hasSign) {
        // A pasted minus is no number of the entry; a typed one is refused
        // alone.
        if (put != putIn_t::typed && keys.contains(QLatin1Char('-')))
            return old;
        return std::fabs(c.value);
    }
    // A hemisphere is not a sign users type.
    if (entry.angle && !signTyped)
        return std::copysign(std::fabs(c.value), old);
    return c.value;
}

} // namespace

void expectNumbersPutIn(const maskedNumberEntry_t &entry)
{
    QLineEdit *text = entry.text;
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible());
    QWidget *before = fieldBefore(text);
    ASSERT_NE(before, nullptr) << "Backtab leaves the entry";
    const double tolerance = 1e-9;

    for (const char *locale : NumberLocales) {
        const widgetLocale_t user{QLatin1String(locale)};
        for (const broughtWay_t &way : BroughtWays) {
            for (const broughtCase_t &c : BroughtCases) {
                if (c.anglesOnly && (!entry.angle || std::fabs(c.value) > entry.largestAngle))
                    continue;
                SCOPED_TRACE(std::string(locale) + ", " + quelt_test::describe(way.reach) + ", " +
                             quelt_test::describe(way.put) + ", \"" + c.keys + "\" over " +
                             std::to_string(c.old));
                entry.setValue(entry.hasSign ? c.old : std::fabs(c.old));
                takeShownRefusal();
                reachAndType(before, text, way.reach, text->rect().center(), QString::fromLatin1(c.keys), 0,
                             way.put);
                EXPECT_EQ(QApplication::focusWidget(), text);
                const double expected = broughtValue(entry, c, way.put);
                EXPECT_NEAR(entry.value(), expected, tolerance) << text->text().toStdString();
                // Letters, and a minus pasted where no sign is chosen.
                const bool refused = c.refused || (!entry.hasSign && std::strchr(c.keys, '-') != nullptr);
                const QString refusal = takeShownRefusal();
                if (refused && way.put != putIn_t::typed)
                    EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.keys).trimmed()))
                        << refusal.toStdString();
                else
                    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();

                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_NE(QApplication::focusWidget(), text);
                EXPECT_NEAR(entry.value(), expected, tolerance) << text->text().toStdString();
            }
        }
    }
}

void expectTypedNumbers(const maskedNumberEntry_t &entry)
{
    QLineEdit *text = entry.text;
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible());
    QWidget *before = fieldBefore(text);
    ASSERT_NE(before, nullptr) << "Backtab leaves the entry";

    for (const typedCase_t &c : TypedCases) {
        SCOPED_TRACE(describe(c));
        entry.setValue(entry.hasSign ? c.old : std::fabs(c.old));
        const QPoint at = clickPoint(text, c.at);
        ASSERT_FALSE(at.isNull()) << "no click reaches that place";
        // End and Left three times: before the last whole digit.
        reachAndType(before, text, c.how, at, QString::fromLatin1(c.keys), 3);
        EXPECT_EQ(QApplication::focusWidget(), text);
        const double expected = entry.hasSign ? c.value : std::fabs(c.value);
        EXPECT_DOUBLE_EQ(entry.value(), expected) << text->text().toStdString();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), text);
        EXPECT_EQ(text->text().toStdString(), c.shown);
        EXPECT_DOUBLE_EQ(entry.value(), expected);
    }
}

} // namespace quelt_test
