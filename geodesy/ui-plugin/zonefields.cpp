/*
 * Creates the labels and input fields that the zone forms share, places them in a grid and moves
 * values in and out. The constructor only makes the widgets as children of the form; they get a
 * position when addOriginRows and addScaleRow run, which advance one row counter so that a form
 * can put rows of its own between them. Angles are in radians and can fail to parse, whereas the
 * spin boxes always give a number within their range.
 */
#include "geodesy/ui-plugin/zonefields.h"

#include "widgets/latloneditor.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace zorvgeodesy
{
namespace gui
{

namespace
{

// Wide enough for every real false origin: southern hemisphere grids put
// 10 000 000 m on the northing, and many grids have negative false eastings.
constexpr double FalseOriginLimit = 100000000.0;

QLabel *newLabel(QWidget *parent, const char *name, const char *context, const char *text)
{
    auto *label = new QLabel(QCoreApplication::translate(context, text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

QDoubleSpinBox *newZoneSpinBox(QWidget *parent, const char *name, double minimum, double maximum)
{
    auto *field = new QDoubleSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Comes before setRange because Qt rounds the limits to the current number of decimals.
    field->setDecimals(6);
    field->setRange(minimum, maximum);
    return field;
}

// Members are initialised in the order the class declares them, and Qt's default tab order follows
// creation, so reordering the declarations would change how Tab moves through the form.
zoneFields_t::zoneFields_t(QWidget *parent, const char *context)
    : originLatLabel(newLabel(parent, "originLatLabel", context, "Origin Latitude")),
      originLonLabel(newLabel(parent, "originLonLabel", context, "Origin Longitude")),
      falseEastingLabel(newLabel(parent, "falseEastingLabel", context, "False Easting")),
      falseNorthingLabel(newLabel(parent, "falseNorthingLabel", context, "False Northing")),
      scaleLabel(newLabel(parent, "scaleLabel", context, "Scale Factor")),
      originLatEditor(new zorvcommon_qt_gui::latitudeEditor_t(parent)),
      originLonEditor(new zorvcommon_qt_gui::longitudeEditor_t(parent)),
      falseEastingEditor(newZoneSpinBox(parent, "falseEastingEditor", -FalseOriginLimit, FalseOriginLimit)),
      falseNorthingEditor(newZoneSpinBox(parent, "falseNorthingEditor", -FalseOriginLimit, FalseOriginLimit)),
      scaleEditor(newZoneSpinBox(parent, "scaleEditor", 0.0, 2.0))
{
    originLatEditor->setObjectName(QStringLiteral("originLatEditor"));
    // Tab still reaches the field, but a click on the composite itself does not take the focus
    // away from the line edit inside it.
    originLatEditor->setFocusPolicy(Qt::TabFocus);
    originLonEditor->setObjectName(QStringLiteral("originLonEditor"));
    originLonEditor->setFocusPolicy(Qt::TabFocus);
    for (QDoubleSpinBox *field : {falseEastingEditor, falseNorthingEditor}) {
        field->setSuffix(QStringLiteral(" m"));
        field->setValue(0.0);
    }
    // The default step of 1 would jump from 1.0 straight to an end of the 0 to 2 range. The value
    // is set because the field would otherwise start at 0.
    scaleEditor->setSingleStep(0.001);
    scaleEditor->setValue(1.0);
}

void zoneFields_t::addRow(QGridLayout *layout, int &row, QWidget *label, QWidget *field)
{
    layout->addWidget(label, row, 0);
    layout->addWidget(field, row, 1);
    // Only a QLabel can have a buddy; any other widget passed as label is placed without one.
    if (auto *asLabel = qobject_cast<QLabel *>(label))
        asLabel->setBuddy(field);
    ++row;
}

void zoneFields_t::addOriginRows(QGridLayout *layout, int &row) const
{
    // Starting at row 0, these take rows 0 to 3 and leave the counter at 4.
    addRow(layout, row, originLatLabel, originLatEditor);
    addRow(layout, row, originLonLabel, originLonEditor);
    addRow(layout, row, falseEastingLabel, falseEastingEditor);
    addRow(layout, row, falseNorthingLabel, falseNorthingEditor);
}

void zoneFields_t::addScaleRow(QGridLayout *layout, int &row) const
{
    addRow(layout, row, scaleLabel, scaleEditor);
}

bool zoneFields_t::originLatitude(double &radians) const
{
    return originLatEditor->value(radians);
}

bool zoneFields_t::originLongitude(double &radians) const
{
    return originLonEditor->value(radians);
}

bool zoneFields_t::originParses() const
{
    double radians = 0.0;
    // The angle itself is discarded; only whether both texts parse matters.
    return originLatitude(radians) && originLongitude(radians);
}

void zoneFields_t::showOriginFormatSelectors() const
{
    originLatEditor->showFormatSelector(true);
    originLonEditor->showFormatSelector(true);
}

double zoneFields_t::falseEasting() const
{
    return falseEastingEditor->value();
}

double zoneFields_t::falseNorthing() const
{
    return falseNorthingEditor->value();
}

void zoneFields_t::setOrigin(double latitude, double longitude, double falseEasting,
                             double falseNorthing) const
{
    // Out-of-range false origins are clamped by the spin boxes, for example 1e9 to 1e8. The method
    // can be const because it changes the widgets and not the pointers to them.
    originLatEditor->setValue(latitude);
    originLonEditor->setValue(longitude);
    falseEastingEditor->setValue(falseEasting);
    falseNorthingEditor->setValue(falseNorthing);
}

} // namespace gui
} // namespace zorvgeodesy
