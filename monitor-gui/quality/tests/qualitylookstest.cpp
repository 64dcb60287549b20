/*
 * Checks how a quality class turns into something visible: a colour, a lamp picture or a widget's
 * style sheet. Colour and lamp also depend on the display mode kept in the process-wide
 * guiSettings_t, so a test sets the mode first and then asks for the class. A marked widget gets
 * its sheet from a styleManager_t, looked up by the tag of its class together with the manager's
 * global tags. The fixture resets the shared mode and tags around each test, so a test may leave
 * the mode changed.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "monitor-gui/quality/qualitylight.h"
#include "monitor-gui/quality/widgetquality.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

using namespace quelt_common_qt_gui;
using quelt_common_qt::quality_t;
using quelt_quality_test::qualityTest_t;

namespace
{

class qualityLooks : public qualityTest_t
{
};

TEST_F(qualityLooks, colourFollowsClassAndDisplayMode)
{
    // Mode and quality are plain integers so that a row can also hold 7 or -1, which match no
    // class and must give an invalid colour.
    struct row_t {
        int mode;
        int quality;
        const char *colour; // null: invalid
    };
    const row_t rows[] = {
        {0, quelt_common_qt::bad, "#ff0000"},
        {0, quelt_common_qt::warn, "#ffff00"},
        {0, quelt_common_qt::good, "#00ff00"},
        {0, quelt_common_qt::none, nullptr},
        {1, quelt_common_qt::bad, "#ff0000"},
        {1, quelt_common_qt::good, "#00ff00"},
        {1, 7, nullptr},
        {2, quelt_common_qt::bad, "#c8102e"},
        {2, quelt_common_qt::warn, "#ffc72c"},
        {2, quelt_common_qt::good, "#1ec005"},
        {2, quelt_common_qt::none, nullptr},
        {2, -1, nullptr},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " quality " << row.quality);
        guiSettings_t::get()->setDisplayMode(displayMode_t(row.mode));
        const QColor colour = qualityColor(quality_t(row.quality));
        // An invalid QColor still has a name, #000000, so it is recognised by isValid and not by
        // comparing names.
        if (row.colour)
            EXPECT_EQ(colour.name(), QString::fromLatin1(row.colour));
        else
            EXPECT_FALSE(colour.isValid());
    }
}

QImage resourceImage(const char *name)
{
    return QPixmap(QString::fromLatin1(name)).toImage();
}

QImage shown(const QLabel &label)
{
    return label.pixmap().toImage();
}

TEST_F(qualityLooks, lampImagesAreSevenDistinctLamps)
{
    const char *names[] = {":/images/lightGoodDay.xpm",   ":/images/lightWarnDay.xpm",
                           ":/images/lightBadDay.xpm",    ":/images/lightGoodNight.xpm",
                           ":/images/lightWarnNight.xpm", ":/images/lightBadNight.xpm",
                           ":/images/lightNone.xpm"};
    QList<QImage> images;
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const QImage image = resourceImage(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(22, 22));
        // The lamp tests compare pixels only, so two lamps with equal pictures would hide a wrong
        // choice between them.
        EXPECT_FALSE(images.contains(image));
        images.append(image);
    }
}

TEST_F(qualityLooks, lightShowsItsClassInTheModeOfTheCall)
{
    QLabel label;
    qualityLight_t light(&label, nullptr);
    EXPECT_EQ(shown(label), resourceImage(":/images/lightNone.xpm"));

    struct row_t {
        int mode;
        int quality;
        const char *image;
    };
    const row_t rows[] = {
        {0, quelt_common_qt::good, ":/images/lightGoodDay.xpm"},
        {1, quelt_common_qt::warn, ":/images/lightWarnDay.xpm"},
        {0, quelt_common_qt::bad, ":/images/lightBadDay.xpm"},
        {2, quelt_common_qt::warn, ":/images/lightWarnNight.xpm"},
        {2, quelt_common_qt::bad, ":/images/lightBadNight.xpm"},
        {2, quelt_common_qt::none, ":/images/lightNone.xpm"},
        {0, 9, ":/images/lightNone.xpm"},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.image);
        // The mode changes between rows while the light stays the same object, so setQuality has
        // to read the mode on each call. Class 9 falls back to the lamp for none.
        guiSettings_t::get()->setDisplayMode(displayMode_t(row.mode));
        light.setQuality(quality_t(row.quality));
        EXPECT_EQ(shown(label), resourceImage(row.image));
    }

    // The image stays until the next setQuality, whatever the mode does.
    guiSettings_t::get()->setDisplayMode(DisplayModeNight);
    light.setQuality(quelt_common_qt::good);
    EXPECT_EQ(shown(label), resourceImage(":/images/lightGoodNight.xpm"));
    guiSettings_t::get()->setDisplayMode(DisplayModeDay);
    EXPECT_EQ(shown(label), resourceImage(":/images/lightGoodNight.xpm"));
    // The class is unchanged here, yet the lamp must turn from night to day: setQuality may not
    // return early for an equal class.
    light.setQuality(quelt_common_qt::good);
    EXPECT_EQ(shown(label), resourceImage(":/images/lightGoodDay.xpm"));

    // A second light reuses the shared images.
    QLabel second;
    qualityLight_t other(&second, nullptr);
    EXPECT_EQ(shown(second), resourceImage(":/images/lightNone.xpm"));
}

TEST_F(qualityLooks, markedWidgetFollowsTheSheetsOfItsTags)
{
    // Separate from the process-wide manager that holds the fixture's sheets, so bad really has no
    // sheet below.
    styleManager_t manager;
    const QString warnSheet = QStringLiteral("QGroupBox { background: yellow; }");
    const QString nightWarnSheet = QStringLiteral("QGroupBox { background: orange; }");
    const QString nightSheet = QStringLiteral("QGroupBox { background: black; }");
    // The tags by their literal names: the applications' sheets use them.
    manager.setSheet({QStringLiteral("quality:warn")}, warnSheet);

    QWidget widget;
    widgetQuality_t quality(nullptr, &manager);
    // Set before there is a widget: the class is kept and takes effect in setWidget.
    quality.setQuality(quelt_common_qt::warn);
    EXPECT_EQ(quality.widget(), nullptr);
    EXPECT_TRUE(widget.styleSheet().isEmpty());

    quality.setWidget(&widget);
    EXPECT_EQ(widget.styleSheet(), warnSheet);

    // Replaced, joined by a global tag, then removed.
    manager.setSheet({QStringLiteral("quality:warn"), guiSettings_t::nightModeTag}, nightWarnSheet);
    // The night tag is not global yet, so the widget's tag set is still quality:warn alone.
    EXPECT_EQ(widget.styleSheet(), warnSheet);
    manager.addGlobalTag(guiSettings_t::nightModeTag);
    EXPECT_EQ(widget.styleSheet(), nightWarnSheet);
    // The sheet for quality:warn alone is still registered, but a lookup needs the exact tag set,
    // now warn plus night, so nothing is left to show.
    manager.removeSheet({widgetQuality_t::warnString, guiSettings_t::nightModeTag});
    EXPECT_TRUE(widget.styleSheet().isEmpty());

    // None takes the sheet of the global tags alone; bad has none here.
    manager.setSheet({guiSettings_t::nightModeTag}, nightSheet);
    quality.setQuality(quelt_common_qt::none);
    EXPECT_EQ(widget.styleSheet(), nightSheet);
    quality.setQuality(quelt_common_qt::bad);
    EXPECT_TRUE(widget.styleSheet().isEmpty());
}

TEST_F(qualityLooks, defaultManagerIsTheProcessWideOne)
{
    QWidget widget;
    widgetQuality_t quality(nullptr);
    quality.setWidget(&widget);
    quality.setQuality(quelt_common_qt::good);
    const QString sheet = QStringLiteral("QWidget { color: green; }");
    // Replaces the sheet that SetUp registered for the same tag, so removing it below leaves the
    // widget with none.
    styleManager_t::get()->setSheet({QStringLiteral("quality:good")}, sheet);
    EXPECT_EQ(widget.styleSheet(), sheet);
    styleManager_t::get()->removeSheet({widgetQuality_t::goodString});
    EXPECT_TRUE(widget.styleSheet().isEmpty());
}

TEST_F(qualityLooks, widgetGoingFirstIsForgotten)
{
    styleManager_t manager;
    widgetQuality_t quality(nullptr, &manager);
    {
        QWidget widget;
        quality.setWidget(&widget);
    }
    EXPECT_EQ(quality.widget(), nullptr);
    // Registering a sheet makes the manager refresh its widgets, which here must not reach the
    // destroyed one.
    manager.setSheet({}, QStringLiteral("QWidget {}"));
}

} // namespace
