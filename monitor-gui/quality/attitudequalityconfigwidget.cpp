/*
 * Edits the warning and alert limits for roll, pitch, heave and rate of turn. One row index
 * selects the texts, the display scale and the settings fields, so the tables and fieldsOf() must
 * follow the order of the enum. Loading multiplies a stored value by its row's scale, and storing
 * divides by the same scale.
 */
#include "monitor-gui/quality/attitudequalityconfigwidget.h"

#include "base/common/angleunits.h"
#include "devicelink/model/qualitysettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

// Doubles as the widget's object name, so changing it affects both translation and lookup by name.
const char *const Context = "attitudeQualityConfigWidget";

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

using zorvcommon::DegreesPerRadian;
const double SecondsPerMinute = 60.0;

// AttitudeRowCount sizes the tables and bounds the loops, so it has to stay last.
enum attitudeRowIndex_t { RollRow, PitchRow, HeaveRow, RateOfTurnRow, AttitudeRowCount };

const thresholdRowForm_t attitudeRows[AttitudeRowCount] = {
    {"label_24", "Roll:", "roll", "99.9; ", "00.0", "Roll Warning Level", "Roll Alert Level"},
    {"label_27", "Pitch:", "pitch", "99.9; ", "00.0", "Pitch Warning Level", "Pitch Alert Level"},
    {"label_30", "Heave:", "heave", "99.9; ", "00.0", "Heave Warning Level", "Heave Alert Level"},
    {"label", "Rate of Turn:", "rateOfTurn", "99.9; ", "00.0", "Rate of Turn Warning Level",
     "Rate of Turn Alert Level"},
};

// Display units per unit of the settings: degrees, the settings' own heave
// unit, degrees per minute.
const double displayScale[AttitudeRowCount] = {DegreesPerRadian, DegreesPerRadian, 1.0,
                                               DegreesPerRadian *SecondsPerMinute};

// Points into the settings given to fieldsOf() and is valid only as long as they are. good holds
// the warning limit, bad the alert limit.
struct fieldPair_t {
    float *good;
    float *bad;
};

fieldPair_t fieldsOf(quelt_common_qt::qualitySettings_t &s, int row)
{
    switch (row) {
    case RollRow:
        return {&s.rollGood, &s.rollBad};
    case PitchRow:
        return {&s.pitchGood, &s.pitchBad};
    case HeaveRow:
        return {&s.heaveGood, &s.heaveBad};
    // Takes RateOfTurnRow, but also any index without a case: a new row left out above would read
    // and write the rate of turn.
    default:
        return {&s.rateOfTurnGood, &s.rateOfTurnBad};
    }
}

} // namespace

struct attitudeQualityConfigWidget_t::private_t {
    thresholdRow_t rows[AttitudeRowCount];
};

attitudeQualityConfigWidget_t::attitudeQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent), d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(412, 226);
    setWindowTitle(translated("Attitude Quality Settings"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto *settingsWidget = new QWidget(this);
    settingsWidget->setObjectName(QStringLiteral("settingsWidget"));
    auto *grid = new QGridLayout(settingsWidget);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    // The threshold rows start at grid row 1, which leaves row 0 for these headers.
    addThresholdHeaders(grid, "label_22", "Warn (Yellow)\nIf Not", "label_23", "Alert (Red)\nIf Not", Context,
                        settingsWidget);
    // The rate of turn's value labels keep the default alignment.
    for (int i = 0; i < AttitudeRowCount; ++i)
        d->rows[i].build(grid, i + 1, attitudeRows[i], Context, settingsWidget, i != RateOfTurnRow);
    outer->addWidget(settingsWidget);
    // Takes up spare height, so the rows stay together at the top when the widget grows.
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

attitudeQualityConfigWidget_t::~attitudeQualityConfigWidget_t() = default;

void attitudeQualityConfigWidget_t::setQualitySettings(const quelt_common_qt::qualitySettings_t *settings)
{
    if (!settings)
        return;
    // fieldsOf hands out writable pointers; a copy keeps the caller's
    // settings untouched.
    quelt_common_qt::qualitySettings_t values = *settings;
    for (int i = 0; i < AttitudeRowCount; ++i) {
        const fieldPair_t fields = fieldsOf(values, i);
        // A roll limit of 0.1 radians appears as about 5.73 degrees; a rate of turn of 0.01
        // radians per second as about 34.4 degrees per minute.
        d->rows[i].showDecimals(*fields.good * displayScale[i], *fields.bad * displayScale[i], 4);
    }
}

// Writes only the eight limits shown here; other members of the settings keep their values. Null
// is ignored.
void attitudeQualityConfigWidget_t::getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const
{
    if (!settings)
        return;
    for (int i = 0; i < AttitudeRowCount; ++i) {
        const double warn = d->rows[i].warnFloat();
        // An alert limit below the warning limit is raised to it: warning 5 with alert 3 stores 5
        // for both. Compared in display units, before the division.
        const double alert = std::max(double(d->rows[i].alertFloat()), warn);
        const fieldPair_t fields = fieldsOf(*settings, i);
        *fields.good = float(warn / displayScale[i]);
        *fields.bad = float(alert / displayScale[i]);
    }
}

} // namespace quelt_common_qt_gui
