/*
 * Builds and reads the label and spin box pairs of a Helmert shift from one table, Rows. The
 * constructor makes the widgets, addRowsTo() places them in a layout, and setValues() and values()
 * move numbers in and out, turning radians to arc seconds and back for the rows marked as
 * rotations.
 */
#include "geodesy/ui-plugin/helmertfields.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

namespace zorvgeodesy
{
namespace gui
{

namespace
{

constexpr double Pi = 3.14159265358979323846;
// 180 degrees × 3600 seconds per degree.
constexpr double ArcSecondsPerHalfTurn = 648000.0;

// The order of Rows must match that of helmertValues_t, since one row number indexes the table,
// the widgets and the values alike.
struct row_t {
    const char *label;
    const char *fieldName;
    const char *suffix;
    bool rotation;
};

// clang-format off
const row_t Rows[helmertFields_t::RowCount] = {
    {"Translation X", "translationX", " m", false},
    {"Translation Y", "translationY", " m", false},
    {"Translation Z", "translationZ", " m", false},
    {"Rotation X", "rotationX", " s", true},
    {"Rotation Y", "rotationY", " s", true},
    {"Rotation Z", "rotationZ", " s", true},
    {"Scale factor", "scaleFactor", " ppm", false},
};
// clang-format on

QString fieldName(const char *prefix, const char *name)
{
    QString result = QString::fromLatin1(name);
    // The first letter is raised only behind a prefix; with an empty one the name stays as in the
    // table. The prefix must not be null, as it is read here.
    if (*prefix != '\0') {
        result[0] = result[0].toUpper();
        result.prepend(QString::fromLatin1(prefix));
    }
    return result;
}

} // namespace

double radiansToArcSeconds(double radians)
{
    // A half turn, Pi radians, gives 648000; Pi / 2 gives 324000, which is 90 degrees.
    return radians * ArcSecondsPerHalfTurn / Pi;
}

double arcSecondsToRadians(double arcSeconds)
{
    return arcSeconds * Pi / ArcSecondsPerHalfTurn;
}

helmertFields_t::helmertFields_t(QWidget *parent, const char *context, const char *namePrefix)
{
    for (int row = 0; row < RowCount; ++row) {
        const QString name = fieldName(namePrefix, Rows[row].fieldName);
        labels[row] = new QLabel(QCoreApplication::translate(context, Rows[row].label), parent);
        labels[row]->setObjectName(name + QStringLiteral("Label"));

        auto *field = new QDoubleSpinBox(parent);
        field->setObjectName(name);
        field->setLayoutDirection(Qt::LeftToRight);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setDecimals(6);
        // For a rotation this is just under 278 degrees either way, or about 4.85 radians.
        field->setRange(-999999.0, 999999.0);
        field->setSuffix(QString::fromLatin1(Rows[row].suffix));
        field->setValue(0.0);
        labels[row]->setBuddy(field);
        fields[row] = field;
    }
}

void helmertFields_t::addRowsTo(QFormLayout *layout) const
{
    for (int row = 0; row < RowCount; ++row)
        layout->addRow(labels[row], fields[row]);
}

void helmertFields_t::addRowsTo(QGridLayout *layout) const
{
    for (int row = 0; row < RowCount; ++row) {
        layout->addWidget(labels[row], row, 0);
        layout->addWidget(fields[row], row, 1);
    }
}

void helmertFields_t::setValues(const helmertValues_t &values)
{
    // The spin box clamps to its range and rounds to its six decimals.
    for (int row = 0; row < RowCount; ++row)
        fields[row]->setValue(Rows[row].rotation ? radiansToArcSeconds(values[row]) : values[row]);
}

helmertValues_t helmertFields_t::values() const
{
    helmertValues_t values{};
    for (int row = 0; row < RowCount; ++row) {
        const double shown = fields[row]->value();
        // Undoes the conversion in setValues(); a number that the field rounded or clamped comes
        // back in that changed form, not as first set.
        values[row] = Rows[row].rotation ? arcSecondsToRadians(shown) : shown;
    }
    return values;
}

} // namespace gui
} // namespace zorvgeodesy
