#pragma once

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace zorvcommon_qt_gui
{
class latitudeEditor_t;
class longitudeEditor_t;
} // namespace zorvcommon_qt_gui

namespace zorvgeodesy
{
namespace gui
{

// The fields every zone editor has: origin latitude and longitude (radians),
// false easting and northing (m) and the scale factor. The zone
// configurations name these parameters alike, so the editors read and write
// them through the templates below.
class zoneFields_t
{
public:
    // Widgets become children of `parent`; labels are translated in `context`.
    zoneFields_t(QWidget *parent, const char *context);

    // Appends the rows origin latitude, origin longitude, false easting and
    // false northing to the grid, from `row` on; `row` ends past them.
    void addOriginRows(QGridLayout *layout, int &row) const;
    void addScaleRow(QGridLayout *layout, int &row) const;
    static void addRow(QGridLayout *layout, int &row, QWidget *label, QWidget *field);

    // False, with `radians` untouched, while the text does not parse.
    bool originLatitude(double &radians) const;
    bool originLongitude(double &radians) const;
    bool originParses() const;
    void showOriginFormatSelectors() const;

    template <class Config> void showOrigin(const Config &config) const
    {
        setOrigin(config.originLatitude(), config.originLongitude(), config.falseEasting(),
                  config.falseNorthing());
    }

    // Latitude and longitude only when their text parses; a parameter left
    // out keeps the configuration's "unset" value.
    template <class Config> void writeOrigin(Config &config) const
    {
        double radians = 0.0;
        if (originLatitude(radians))
            config.setOriginLatitude(radians);
        if (originLongitude(radians))
            config.setOriginLongitude(radians);
        config.setFalseEasting(falseEasting());
        config.setFalseNorthing(falseNorthing());
    }

    double falseEasting() const;
    double falseNorthing() const;

    QLabel *originLatLabel;
    QLabel *originLonLabel;
    QLabel *falseEastingLabel;
    QLabel *falseNorthingLabel;
    QLabel *scaleLabel;
    zorvcommon_qt_gui::latitudeEditor_t *originLatEditor;
    zorvcommon_qt_gui::longitudeEditor_t *originLonEditor;
    QDoubleSpinBox *falseEastingEditor;
    QDoubleSpinBox *falseNorthingEditor;
    QDoubleSpinBox *scaleEditor;

private:
    void setOrigin(double latitude, double longitude, double falseEasting, double falseNorthing) const;
};

// A right-aligned spin box with six decimals, as every number of the zone
// forms has.
QDoubleSpinBox *newZoneSpinBox(QWidget *parent, const char *name, double minimum, double maximum);

} // namespace gui
} // namespace zorvgeodesy
