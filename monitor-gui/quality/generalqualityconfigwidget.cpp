#include "monitor-gui/quality/generalqualityconfigwidget.h"

#include "devicelink/deviceinfo.h"
#include "devicelink/qualitysettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace quelt_common_qt_gui {

namespace {

const char* const Context = "generalQualityConfigWidget";

QString translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// One numeric row: how its editors look.
struct numericRow_t
{
    const char* labelName;
    const char* labelText;
    const char* prefix;
    const char* mask;
    const char* initial;
    const char* warnPrompt;
    const char* alertPrompt;
};

enum numericRowIndex_t { DiffAgeRow, NumSatsRow, HdopRow, VdopRow, PdopRow, FomRow, SnrRow, NumericRowCount };

const numericRow_t numericRows[NumericRowCount] = {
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

struct editorPair_t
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

// The reaction combo boxes: the item index is the setting's value.
QComboBox* makeReactionCombo(const char* objectName, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(objectName));
    combo->addItem(translated("Green"));
    combo->addItem(translated("Yellow"));
    combo->addItem(translated("Red"));
    return combo;
}

void showCombo(QComboBox* combo, QLabel* label, int index)
{
    label->setText(combo->itemText(index));
    combo->setCurrentIndex(index);
}

// The combo's index, or the field unchanged when nothing is chosen.
template <typename T>
void readCombo(const QComboBox* combo, T& field, int offset)
{
    if (combo->currentIndex() >= 0)
        field = T(combo->currentIndex() + offset);
}

void showUnsigned(const editorPair_t& row, unsigned warn, unsigned alert, int width)
{
    row.warnLabel->setText(QString::number(warn));
    row.alertLabel->setText(QString::number(alert));
    row.warnEdit->setText(thresholdRow::paddedInteger(warn, width));
    row.alertEdit->setText(thresholdRow::paddedInteger(alert, width));
}

void showFloat(const editorPair_t& row, float warn, float alert, int width)
{
    row.warnLabel->setText(QString::number(warn, 'f', 1));
    row.alertLabel->setText(QString::number(alert, 'f', 1));
    row.warnEdit->setText(thresholdRow::paddedDecimal(warn, width, 1));
    row.alertEdit->setText(thresholdRow::paddedDecimal(alert, width, 1));
}

} // namespace

struct generalQualityConfigWidget_t::private_t
{
    QLabel* singleFreqLabel = nullptr;
    QComboBox* singleFreqCombo = nullptr;
    QLabel* auto2dLabel = nullptr;
    QComboBox* auto2dCombo = nullptr;
    QLabel* corrWarnLabel = nullptr;
    QComboBox* corrWarnCombo = nullptr;
    QLabel* corrAlertLabel = nullptr;
    QComboBox* corrAlertCombo = nullptr;
    editorPair_t rows[NumericRowCount];
};

generalQualityConfigWidget_t::generalQualityConfigWidget_t(QWidget* parent)
    : qualityConfigWidget_t(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(580, 364);
    setWindowTitle(translated("General Quality Settings"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);

    // Reactions to single frequency and automatic 2D fixes.
    auto* gyrArea = new QWidget(this);
    gyrArea->setObjectName(QStringLiteral("gyrArea"));
    auto* reactions = new QHBoxLayout(gyrArea);
    reactions->setObjectName(QStringLiteral("horizontalLayout"));
    reactions->setContentsMargins(0, 0, 0, 0);
    auto* singleFreqTitle = new QLabel(translated("Single Frequency:"), gyrArea);
    singleFreqTitle->setObjectName(QStringLiteral("label_3"));
    d->singleFreqLabel = thresholdRow::makeValueLabel(QStringLiteral("singleFreqLabel"), gyrArea);
    d->singleFreqCombo = makeReactionCombo("singleFreqCombo", gyrArea);
    auto* auto2dTitle = new QLabel(translated("Auto 2D:"), gyrArea);
    auto2dTitle->setObjectName(QStringLiteral("label_4"));
    d->auto2dLabel = thresholdRow::makeValueLabel(QStringLiteral("auto2dLabel"), gyrArea);
    d->auto2dCombo = makeReactionCombo("auto2dCombo", gyrArea);
    reactions->addWidget(singleFreqTitle);
    reactions->addWidget(d->singleFreqLabel, 1);
    reactions->addWidget(d->singleFreqCombo);
    reactions->addWidget(auto2dTitle);
    reactions->addWidget(d->auto2dLabel, 1);
    reactions->addWidget(d->auto2dCombo);
    outer->addWidget(gyrArea);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto* thresholdArea = new QWidget(this);
    thresholdArea->setObjectName(QStringLiteral("thresholdArea"));
    auto* grid = new QGridLayout(thresholdArea);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    QLabel* warnHeader = thresholdRow::makeHeader(QStringLiteral("label"), thresholdArea);
    warnHeader->setText(translated("Warn (yellow)\nif not"));
    QLabel* alertHeader = thresholdRow::makeHeader(QStringLiteral("label_2"), thresholdArea);
    alertHeader->setText(translated("Alert (red)\nif not"));
    grid->addWidget(warnHeader, 0, 2);
    grid->addWidget(alertHeader, 0, 4);

    // Row 1: the correction type, offered by setCorrectionModes.
    auto* corrTitle = new QLabel(translated("Correction Type:"), thresholdArea);
    corrTitle->setObjectName(QStringLiteral("label_5"));
    d->corrWarnLabel = thresholdRow::makeValueLabel(QStringLiteral("corrWarnLabel"), thresholdArea);
    d->corrWarnCombo = new QComboBox(thresholdArea);
    d->corrWarnCombo->setObjectName(QStringLiteral("corrWarnCombo"));
    d->corrAlertLabel = thresholdRow::makeValueLabel(QStringLiteral("corrAlertLabel"), thresholdArea);
    d->corrAlertCombo = new QComboBox(thresholdArea);
    d->corrAlertCombo->setObjectName(QStringLiteral("corrAlertCombo"));
    grid->addWidget(corrTitle, 1, 0);
    grid->addWidget(d->corrWarnLabel, 1, 1);
    grid->addWidget(d->corrWarnCombo, 1, 2);
    grid->addWidget(d->corrAlertLabel, 1, 3);
    grid->addWidget(d->corrAlertCombo, 1, 4);

    for (int i = 0; i < NumericRowCount; ++i) {
        const numericRow_t& spec = numericRows[i];
        const int gridRow = i + 2;
        auto* title = new QLabel(translated(spec.labelText), thresholdArea);
        title->setObjectName(QString::fromLatin1(spec.labelName));
        editorPair_t& row = d->rows[i];
        row.warnLabel = thresholdRow::makeValueLabel(name(spec.prefix, "WarnLabel"), thresholdArea);
        row.warnEdit = thresholdRow::makeEditor(name(spec.prefix, "WarnLineEdit"), QString::fromLatin1(spec.mask),
                                                QString::fromLatin1(spec.initial), translated(spec.warnPrompt),
                                                thresholdArea);
        row.alertLabel = thresholdRow::makeValueLabel(name(spec.prefix, "AlertLabel"), thresholdArea);
        row.alertEdit = thresholdRow::makeEditor(name(spec.prefix, "AlertLineEdit"),
                                                 QString::fromLatin1(spec.mask), QString::fromLatin1(spec.initial),
                                                 translated(spec.alertPrompt), thresholdArea);
        grid->addWidget(title, gridRow, 0);
        grid->addWidget(row.warnLabel, gridRow, 1);
        grid->addWidget(row.warnEdit, gridRow, 2);
        grid->addWidget(row.alertLabel, gridRow, 3);
        grid->addWidget(row.alertEdit, gridRow, 4);
    }
    outer->addWidget(thresholdArea);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

generalQualityConfigWidget_t::~generalQualityConfigWidget_t() = default;

void generalQualityConfigWidget_t::setCorrectionModes(const quelt_common_qt::deviceInfo_t* info)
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

void generalQualityConfigWidget_t::setQualitySettings(const quelt_common_qt::qualitySettings_t* settings)
{
    if (!settings)
        return;
    showCombo(d->singleFreqCombo, d->singleFreqLabel, settings->singleFreq);
    showCombo(d->auto2dCombo, d->auto2dLabel, settings->auto2d);
    showCombo(d->corrWarnCombo, d->corrWarnLabel, int(settings->diffTypeGood) - 1);
    showCombo(d->corrAlertCombo, d->corrAlertLabel, int(settings->diffTypeBad) - 1);

    showUnsigned(d->rows[DiffAgeRow], settings->diffAgeGood, settings->diffAgeBad, 4);
    showUnsigned(d->rows[NumSatsRow], settings->numSatsGood, settings->numSatsBad, 2);
    showFloat(d->rows[HdopRow], settings->hdopGood, settings->hdopBad, 4);
    showFloat(d->rows[VdopRow], settings->vdopGood, settings->vdopBad, 4);
    showFloat(d->rows[PdopRow], settings->pdopGood, settings->pdopBad, 4);
    showFloat(d->rows[FomRow], settings->fomGood, settings->fomBad, 4);
    showFloat(d->rows[SnrRow], settings->corrSatSnrGood, settings->corrSatSnrBad, 5);
}

void generalQualityConfigWidget_t::getQualitySettings(quelt_common_qt::qualitySettings_t* settings) const
{
    if (!settings)
        return;
    using thresholdRow::readFloat;
    using thresholdRow::readUnsigned;

    readCombo(d->singleFreqCombo, settings->singleFreq, 0);
    readCombo(d->auto2dCombo, settings->auto2d, 0);

    // Differential types: more is better, so the alert level is at most the
    // warn level. Without a chosen item the field keeps its value: a form
    // without device information must not turn the correction alert off.
    readCombo(d->corrWarnCombo, settings->diffTypeGood, 1);
    readCombo(d->corrAlertCombo, settings->diffTypeBad, 1);
    settings->diffTypeBad = std::min(settings->diffTypeBad, settings->diffTypeGood);

    const editorPair_t& age = d->rows[DiffAgeRow];
    settings->diffAgeGood = readUnsigned(age.warnEdit);
    settings->diffAgeBad = std::max(readUnsigned(age.alertEdit), settings->diffAgeGood);

    const editorPair_t& sats = d->rows[NumSatsRow];
    settings->numSatsGood = readUnsigned(sats.warnEdit);
    settings->numSatsBad = std::min(readUnsigned(sats.alertEdit), settings->numSatsGood);

    // More is worse for the DOPs and the figure of merit.
    auto readWorseAbove = [](const editorPair_t& row, float& good, float& bad) {
        good = readFloat(row.warnEdit);
        bad = std::max(readFloat(row.alertEdit), good);
    };
    readWorseAbove(d->rows[HdopRow], settings->hdopGood, settings->hdopBad);
    readWorseAbove(d->rows[VdopRow], settings->vdopGood, settings->vdopBad);
    readWorseAbove(d->rows[PdopRow], settings->pdopGood, settings->pdopBad);
    readWorseAbove(d->rows[FomRow], settings->fomGood, settings->fomBad);

    const editorPair_t& snr = d->rows[SnrRow];
    settings->corrSatSnrGood = readFloat(snr.warnEdit);
    settings->corrSatSnrBad = std::min(readFloat(snr.alertEdit), settings->corrSatSnrGood);
}

} // namespace quelt_common_qt_gui
