#include "monitor-gui/quality/attitudequalityconfigwidget.h"

#include "devicelink/qualitysettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quelt_common_qt_gui {

namespace {

const char* const Context = "attitudeQualityConfigWidget";

QString translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

const double DegreesPerRadian = 180.0 / M_PI;
const double SecondsPerMinute = 60.0;

struct attitudeRow_t
{
    const char* labelName;
    const char* labelText;
    const char* prefix;
    const char* warnPrompt;
    const char* alertPrompt;
    // Display units per unit of the settings.
    double scale;
    bool alignValueLabels;
};

enum attitudeRowIndex_t { RollRow, PitchRow, HeaveRow, RateOfTurnRow, AttitudeRowCount };

const attitudeRow_t attitudeRows[AttitudeRowCount] = {
    {"label_24", "Roll:", "roll", "Roll Warning Level", "Roll Alert Level", DegreesPerRadian, true},
    {"label_27", "Pitch:", "pitch", "Pitch Warning Level", "Pitch Alert Level", DegreesPerRadian, true},
    {"label_30", "Heave:", "heave", "Heave Warning Level", "Heave Alert Level", 1.0, true},
    {"label", "Rate of Turn:", "rateOfTurn", "Rate of Turn Warning Level", "Rate of Turn Alert Level",
     DegreesPerRadian * SecondsPerMinute, false},
};

struct rowControls_t
{
    QLabel* warnLabel = nullptr;
    QLineEdit* warnEdit = nullptr;
    QLabel* alertLabel = nullptr;
    QLineEdit* alertEdit = nullptr;
};

QString name(const char* prefix, const char* suffix)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

struct fieldPair_t
{
    float* good;
    float* bad;
};

fieldPair_t fieldsOf(quelt_common_qt::qualitySettings_t& s, int row)
{
    switch (row) {
    case RollRow:
        return {&s.rollGood, &s.rollBad};
    case PitchRow:
        return {&s.pitchGood, &s.pitchBad};
    case HeaveRow:
        return {&s.heaveGood, &s.heaveBad};
    default:
        return {&s.rateOfTurnGood, &s.rateOfTurnBad};
    }
}

} // namespace

struct attitudeQualityConfigWidget_t::private_t
{
    rowControls_t rows[AttitudeRowCount];
};

attitudeQualityConfigWidget_t::attitudeQualityConfigWidget_t(QWidget* parent)
    : qualityConfigWidget_t(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(412, 226);
    setWindowTitle(translated("Attitude Quality Settings"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* settingsWidget = new QWidget(this);
    settingsWidget->setObjectName(QStringLiteral("settingsWidget"));
    auto* grid = new QGridLayout(settingsWidget);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    QLabel* warnHeader = thresholdRow::makeHeader(QStringLiteral("label_22"), settingsWidget);
    warnHeader->setText(translated("Warn (Yellow)\nIf Not"));
    QLabel* alertHeader = thresholdRow::makeHeader(QStringLiteral("label_23"), settingsWidget);
    alertHeader->setText(translated("Alert (Red)\nIf Not"));
    grid->addWidget(warnHeader, 0, 2);
    grid->addWidget(alertHeader, 0, 4);

    const QString mask = QStringLiteral("99.9; ");
    const QString initial = QStringLiteral("00.0");
    for (int i = 0; i < AttitudeRowCount; ++i) {
        const attitudeRow_t& spec = attitudeRows[i];
        const int gridRow = i + 1;
        auto* title = new QLabel(translated(spec.labelText), settingsWidget);
        title->setObjectName(QString::fromLatin1(spec.labelName));
        rowControls_t& row = d->rows[i];
        row.warnLabel =
            thresholdRow::makeValueLabel(name(spec.prefix, "WarnLabel"), settingsWidget, spec.alignValueLabels);
        row.warnEdit = thresholdRow::makeEditor(name(spec.prefix, "WarnLineEdit"), mask, initial,
                                                translated(spec.warnPrompt), settingsWidget);
        row.alertLabel =
            thresholdRow::makeValueLabel(name(spec.prefix, "AlertLabel"), settingsWidget, spec.alignValueLabels);
        row.alertEdit = thresholdRow::makeEditor(name(spec.prefix, "AlertLineEdit"), mask, initial,
                                                 translated(spec.alertPrompt), settingsWidget);
        grid->addWidget(title, gridRow, 0);
        grid->addWidget(row.warnLabel, gridRow, 1);
        grid->addWidget(row.warnEdit, gridRow, 2);
        grid->addWidget(row.alertLabel, gridRow, 3);
        grid->addWidget(row.alertEdit, gridRow, 4);
    }
    outer->addWidget(settingsWidget);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

attitudeQualityConfigWidget_t::~attitudeQualityConfigWidget_t() = default;

void attitudeQualityConfigWidget_t::setQualitySettings(const quelt_common_qt::qualitySettings_t* settings)
{
    if (!settings)
        return;
    // fieldsOf hands out writable pointers; a copy keeps the caller's
    // settings untouched.
    quelt_common_qt::qualitySettings_t values = *settings;
    for (int i = 0; i < AttitudeRowCount; ++i) {
        const fieldPair_t fields = fieldsOf(values, i);
        const double warn = *fields.good * attitudeRows[i].scale;
        const double alert = *fields.bad * attitudeRows[i].scale;
        const rowControls_t& row = d->rows[i];
        row.warnLabel->setText(QString::number(warn, 'f', 1));
        row.alertLabel->setText(QString::number(alert, 'f', 1));
        row.warnEdit->setText(thresholdRow::paddedDecimal(warn, 4, 1));
        row.alertEdit->setText(thresholdRow::paddedDecimal(alert, 4, 1));
    }
}

void attitudeQualityConfigWidget_t::getQualitySettings(quelt_common_qt::qualitySettings_t* settings) const
{
    if (!settings)
        return;
    for (int i = 0; i < AttitudeRowCount; ++i) {
        const rowControls_t& row = d->rows[i];
        const double warn = thresholdRow::readFloat(row.warnEdit);
        const double alert = std::max(double(thresholdRow::readFloat(row.alertEdit)), warn);
        const fieldPair_t fields = fieldsOf(*settings, i);
        *fields.good = float(warn / attitudeRows[i].scale);
        *fields.bad = float(alert / attitudeRows[i].scale);
    }
}

} // namespace quelt_common_qt_gui
