#include "monitor-gui/quality/generalqualityconfigwidget.h"

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/qualitysettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace quelt_common_qt_gui
{

namespace
{

const char *const Context = "generalQualityConfigWidget";

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

enum numericRowIndex_t { DiffAgeRow, NumSatsRow, HdopRow, VdopRow, PdopRow, FomRow, SnrRow, NumericRowCount };

const thresholdRowForm_t numericRows[NumericRowCount] = {
    {"label_6", "Differential Age:", "diffAge", "9999; ", "0000", "Diff Age Warning Level",
     "Diff Age Alert Level"},
    {"label_7", "Number of Satellites:", "numSats", "99; ", "00", "Number of Satellites Warning Level",
     "Number of Satellites  Alert Level"},
    {"label_8", "HDOP:", "hdop", "99.9; ", "00.0", "HDOP Warning Level", "HDOP Alert Level"},
    {"label_9", "VDOP:", "vdop", "99.9; ", "00.0", "VDOP Warning Level", "VDOP Alert Level"},
    {"label_10", "PDOP:", "pdop", "99.9; ", "00.0", "PDOP Warning Level", "PDOP Alert Level"},
    {"label_25", "FOM:", "fom", "99.9; ", "00.0", "FOM Warning Level", "FOM Alert Level"},
    {"label_28", "SNR:", "snr", "999.9; ", "000.0", "SNR Warning Level", "SNR Alert Level"},
};

// The reaction combo boxes: the item index is the setting's value.
QComboBox *makeReactionCombo(const char *objectName, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(objectName));
    combo->addItem(translated("Green"));
    combo->addItem(translated("Yellow"));
    combo->addItem(translated("Red"));
    return combo;
}

void showCombo(QComboBox *combo, QLabel *label, int index)
{
    label->setText(combo->itemText(index));
    combo->setCurrentIndex(index);
}

// The combo's index, or the field unchanged when nothing is chosen.
template <typename T> void readCombo(const QComboBox *combo, T &field, int offset)
{
    if (combo->currentIndex() >= 0)
        field = T(combo->currentIndex() + offset);
}

} // namespace

struct generalQualityConfigWidget_t::private_t {
    QLabel *singleFreqLabel = nullptr;
    QComboBox *singleFreqCombo = nullptr;
    QLabel *auto2dLabel = nullptr;
    QComboBox *auto2dCombo = nullptr;
    QLabel *corrWarnLabel = nullptr;
    QComboBox *corrWarnCombo = nullptr;
    QLabel *corrAlertLabel = nullptr;
    QComboBox *corrAlertCombo = nullptr;
    thresholdRow_t rows[NumericRowCount];
};

generalQualityConfigWidget_t::generalQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent), d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(580, 364);
    setWindowTitle(translated("General Quality Settings"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);

    // Reactions to single frequency and automatic 2D fixes.
    auto *gyrArea = new QWidget(this);
    gyrArea->setObjectName(QStringLiteral("gyrArea"));
    auto *reactions = new QHBoxLayout(gyrArea);
    reactions->setObjectName(QStringLiteral("horizontalLayout"));
    reactions->setContentsMargins(0, 0, 0, 0);
    auto *singleFreqTitle = new QLabel(translated("Single Frequency:"), gyrArea);
    singleFreqTitle->setObjectName(QStringLiteral("label_3"));
    d->singleFreqLabel = makeValueLabel(QStringLiteral("singleFreqLabel"), gyrArea);
    d->singleFreqCombo = makeReactionCombo("singleFreqCombo", gyrArea);
    auto *auto2dTitle = new QLabel(translated("Auto 2D:"), gyrArea);
    auto2dTitle->setObjectName(QStringLiteral("label_4"));
    d->auto2dLabel = makeValueLabel(QStringLiteral("auto2dLabel"), gyrArea);
    d->auto2dCombo = makeReactionCombo("auto2dCombo", gyrArea);
    reactions->addWidget(singleFreqTitle);
    reactions->addWidget(d->singleFreqLabel, 1);
    reactions->addWidget(d->singleFreqCombo);
    reactions->addWidget(auto2dTitle);
    reactions->addWidget(d->auto2dLabel, 1);
    reactions->addWidget(d->auto2dCombo);
    outer->addWidget(gyrArea);

    outer->addWidget(makeSeparatorLine(this));

    auto *thresholdArea = new QWidget(this);
    thresholdArea->setObjectName(QStringLiteral("thresholdArea"));
    auto *grid = new QGridLayout(thresholdArea);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    addThresholdHeaders(grid, "label", "Warn (yellow)\nif not", "label_2", "Alert (red)\nif not", Context,
                        thresholdArea);

    // Row 1: the correction type, offered by setCorrectionModes.
    auto *corrTitle = new QLabel(translated("Correction Type:"), thresholdArea);
    corrTitle->setObjectName(QStringLiteral("label_5"));
    d->corrWarnLabel = makeValueLabel(QStringLiteral("corrWarnLabel"), thresholdArea);
    d->corrWarnCombo = new QComboBox(thresholdArea);
    d->corrWarnCombo->setObjectName(QStringLiteral("corrWarnCombo"));
    d->corrAlertLabel = makeValueLabel(QStringLiteral("corrAlertLabel"), thresholdArea);
    d->corrAlertCombo = new QComboBox(thresholdArea);
    d->corrAlertCombo->setObjectName(QStringLiteral("corrAlertCombo"));
    grid->addWidget(corrTitle, 1, 0);
    grid->addWidget(d->corrWarnLabel, 1, 1);
    grid->addWidget(d->corrWarnCombo, 1, 2);
    grid->addWidget(d->corrAlertLabel, 1, 3);
    grid->addWidget(d->corrAlertCombo, 1, 4);

    for (int i = 0; i < NumericRowCount; ++i)
        d->rows[i].build(grid, i + 2, numericRows[i], Context, thresholdArea);
    outer->addWidget(thresholdArea);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

generalQualityConfigWidget_t::~generalQualityConfigWidget_t() = default;

void generalQualityConfigWidget_t::setCorrectionModes(const quelt_common_qt::deviceInfo_t *info)
{
    d->corrWarnCombo->clear();
    d->corrAlertCombo->clear();
    if (!info)
        return;
    // The first name is differential type 0, never a threshold.
    const QList<QString> names = info->correctionModes.mid(1);
    d->corrWarnCombo->addItems(names);
    d->corrAlertCombo->addItems(names);
}

void generalQualityConfigWidget_t::setQualitySettings(const quelt_common_qt::qualitySettings_t *settings)
{
    if (!settings)
        return;
    showCombo(d->singleFreqCombo, d->singleFreqLabel, settings->singleFreq);
    showCombo(d->auto2dCombo, d->auto2dLabel, settings->auto2d);
    showCombo(d->corrWarnCombo, d->corrWarnLabel, int(settings->diffTypeGood) - 1);
    showCombo(d->corrAlertCombo, d->corrAlertLabel, int(settings->diffTypeBad) - 1);

    d->rows[DiffAgeRow].showIntegers(settings->diffAgeGood, settings->diffAgeBad, 4);
    d->rows[NumSatsRow].showIntegers(settings->numSatsGood, settings->numSatsBad, 2);
    d->rows[HdopRow].showDecimals(settings->hdopGood, settings->hdopBad, 4);
    d->rows[VdopRow].showDecimals(settings->vdopGood, settings->vdopBad, 4);
    d->rows[PdopRow].showDecimals(settings->pdopGood, settings->pdopBad, 4);
    d->rows[FomRow].showDecimals(settings->fomGood, settings->fomBad, 4);
    d->rows[SnrRow].showDecimals(settings->corrSatSnrGood, settings->corrSatSnrBad, 5);
}

void generalQualityConfigWidget_t::getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const
{
    if (!settings)
        return;
    readCombo(d->singleFreqCombo, settings->singleFreq, 0);
    readCombo(d->auto2dCombo, settings->auto2d, 0);

    // Differential types: more is better, so the alert level is at most the
    // warn level. Without a chosen item the field keeps its value: a form
    // without device information must not turn the correction alert off.
    readCombo(d->corrWarnCombo, settings->diffTypeGood, 1);
    readCombo(d->corrAlertCombo, settings->diffTypeBad, 1);
    settings->diffTypeBad = std::min(settings->diffTypeBad, settings->diffTypeGood);

    const thresholdRow_t &age = d->rows[DiffAgeRow];
    settings->diffAgeGood = age.warnUnsigned();
    settings->diffAgeBad = std::max(age.alertUnsigned(), settings->diffAgeGood);

    const thresholdRow_t &sats = d->rows[NumSatsRow];
    settings->numSatsGood = sats.warnUnsigned();
    settings->numSatsBad = std::min(sats.alertUnsigned(), settings->numSatsGood);

    // More is worse for the DOPs and the figure of merit.
    auto readWorseAbove = [](const thresholdRow_t &row, float &good, float &bad) {
        good = row.warnFloat();
        bad = std::max(row.alertFloat(), good);
    };
    readWorseAbove(d->rows[HdopRow], settings->hdopGood, settings->hdopBad);
    readWorseAbove(d->rows[VdopRow], settings->vdopGood, settings->vdopBad);
    readWorseAbove(d->rows[PdopRow], settings->pdopGood, settings->pdopBad);
    readWorseAbove(d->rows[FomRow], settings->fomGood, settings->fomBad);

    const thresholdRow_t &snr = d->rows[SnrRow];
    settings->corrSatSnrGood = snr.warnFloat();
    settings->corrSatSnrBad = std::min(snr.alertFloat(), settings->corrSatSnrGood);
}

} // namespace quelt_common_qt_gui
