/*
 * Builds the QC threshold form and carries values between it and a qcSettings_t. Each threshold
 * group holds pointers to the labels and entry fields that makeThresholdBox creates, so loading
 * and reading loop over rows instead of naming widgets. setQcSettings fills both columns, the
 * default buttons fill only the entries, and getQcSettings parses the entries and puts them in
 * order. The constructor has to fill the rows before these run, and their order must match the
 * order of the threshold lists.
 */
#include "monitor-gui/quality/qcsettingswidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/model/qcsettings.h"
#include "monitor-gui/frame/maskednumbertyping.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <vector>

namespace quelt_common_qt_gui
{

namespace
{

const char *const Context = "qcSettingsWidget";

// Lets the free helpers below translate the literals they are given; the text is looked up once,
// when the widgets are built.
QString tr(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// One threshold of a group: the value in force beside its entry field.
struct thresholdField_t {
    // Both widgets belong to the group box they are created in; this struct only points at them.
    QLabel *feedback = nullptr;
    QLineEdit *edit = nullptr;
};

// The rows of one threshold list, in list order.
struct thresholdGroup_t {
    std::vector<thresholdField_t> rows;
    // Counts the whole text including the decimal point, so 5 with 2 decimals gives the shape
    // 00.00.
    int fieldWidth = 0;
    int decimals = 0;
    // The order the bands need; a row out of order takes the previous row's
    // value on reading.
    bool ascending = true;

    void showFeedbacks(const QList<float> &values) const
    {
        // Rows drive the loop: values beyond the last row are ignored, and a row without a value
        // shows the no-data text.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int index = int(i);
            rows[i].feedback->setText(index < values.size() ? QString::number(values[index], 'f', decimals)
                                                            : quelt_common_qt::NoDataString);
        }
    }

    // Zero-filled on the left to the field width, so that the text fits the
    // field's input mask.
    void showControls(const QList<float> &values) const
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int index = int(i);
            // A row without a value gets 0 here, not the no-data text, because the mask accepts
            // only digits.
            const double value = index < values.size() ? double(values[index]) : 0.0;
            // With width 5 and 2 decimals, 2.5 becomes "02.50"; with width 4 and 1 decimal it
            // becomes "02.5". Without the zeros the digits would not line up with the mask.
            rows[i].edit->setText(
                QStringLiteral("%1").arg(value, fieldWidth, 'f', decimals, QLatin1Char('0')));
        }
    }

    // Returns exactly one value per row, so callers may index the result by row. The entry fields
    // themselves keep what was typed, even where the returned value was corrected.
    QList<float> read() const
    {
        QList<float> values;
        for (const thresholdField_t &row : rows) {
            // Not a number (an empty or blank field) reads as 0; the
            // conversion does not depend on the locale.
            float value = row.edit->text().toFloat();
            // Each value is compared with the corrected one before it, so a correction carries on
            // down the list. In a descending group, 5.00, 7.00, 6.00 reads as 5.00, 5.00, 5.00.
            // The first row is taken as it stands, and equal neighbours are allowed.
            if (!values.isEmpty()) {
                const float previous = values.last();
                if (ascending ? value < previous : value > previous)
                    value = previous;
            }
            values.append(value);
        }
        return values;
    }
};

// How one entry field looks.
struct fieldForm_t {
    const char *feedbackName;
    const char *editName;
    const char *bandText;
    const char *keypadPrompt;
};

QLabel *makeLabel(const QString &text, QWidget *parent, const char *objectName = nullptr)
{
    auto *label = new QLabel(text, parent);
    if (objectName)
        label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

// A titled grid: the header row, an optional line under it, then one row
// per field (band label, value in force, entry field), with a line between
// the band column and the values. The fields are appended to `group`.
QGroupBox *makeThresholdBox(const char *boxName, const char *title, const char *bandHeader,
                            const char *valueHeader, bool lineUnderHeader,
                            const std::vector<fieldForm_t> &fields, const char *inputMask,
                            const char *initialText, std::vector<thresholdField_t> &group, QWidget *parent)
{
    // Grid columns are 0 for the band, 1 for the vertical line, 2 for the value in force and 3 for
    // the entry. The value header spans columns 2 and 3.
    auto *box = new QGroupBox(tr(title), parent);
    box->setObjectName(QString::fromLatin1(boxName));
    auto *grid = new QGridLayout(box);
    auto *bandLabel = makeLabel(tr(bandHeader), box);
    bandLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(bandLabel, 0, 0);
    grid->addWidget(makeLabel(tr(valueHeader), box), 0, 2, 1, 2, Qt::AlignCenter);
    int row = 1;
    if (lineUnderHeader)
        grid->addWidget(makeSeparatorLine(box), row++, 0, 1, 4);
    for (const fieldForm_t &field : fields) {
        auto *band = makeLabel(tr(field.bandText), box);
        band->setAlignment(Qt::AlignCenter);
        QLabel *feedback = makeValueLabel(QString::fromLatin1(field.feedbackName), box);
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(field.editName));
        // The mask goes in before the text, so that the initial text is fitted to it.
        edit->setInputMask(QString::fromLatin1(inputMask));
        edit->setText(QString::fromLatin1(initialText));
        // The number typed is the number held, as in the number entries.
        maskedNumberTyping_t::attachToMask(edit);
        edit->setProperty("keypadType", QStringLiteral("numeric"));
        edit->setProperty("keypadPrompt", tr(field.keypadPrompt));
        grid->addWidget(band, row, 0);
        grid->addWidget(feedback, row, 2);
        grid->addWidget(edit, row, 3);
        // Rows are appended in the order of `fields`, which thereby fixes which list index each
        // entry stands for.
        group.push_back(thresholdField_t{feedback, edit});
        ++row;
    }
    // Added last because `row` now equals the number of grid rows used. With a line under the
    // header and five fields it is 7, so the line spans rows 0 to 6.
    grid->addWidget(makeSeparatorLine(box, Qt::Vertical), 0, 1, row, 1);
    return box;
}

// A page's index in the stack follows from the order of the calls, and the category combo relies
// on that index.
QWidget *makePage(const char *objectName, QStackedWidget *stack)
{
    auto *page = new QWidget(stack);
    page->setObjectName(QString::fromLatin1(objectName));
    stack->addWidget(page);
    return page;
}

} // namespace

struct qcSettingsWidget_t::private_t {
    // Has no control on the form: setQcSettings stores it, and getQcSettings and the default
    // buttons pass it on.
    bool isLunder = false;
    // Width and decimals of each group must agree with the input mask its box gets in the
    // constructor: 4 and 1 with "99.9", 5 and 2 with "99.99".
    thresholdGroup_t aspectRatio{{}, 4, 1, true};
    thresholdGroup_t semiMajor{{}, 5, 2, false};
    thresholdGroup_t mdePos{{}, 5, 2, false};
    // Warn first, then bad.
    thresholdGroup_t unitVariance{{}, 4, 1, true};

    void setFeedbacks(const quelt_common_qt::qcSettings_t &settings) const
    {
        aspectRatio.showFeedbacks(settings.aspectRatioThresholds());
        semiMajor.showFeedbacks(settings.semiMajorThresholds());
        mdePos.showFeedbacks(settings.mdePosThresholds());
        unitVariance.showFeedbacks({settings.unitVarianceWarn(), settings.unitVarianceBad()});
    }

    void setControls(const quelt_common_qt::qcSettings_t &settings) const
    {
        aspectRatio.showControls(settings.aspectRatioThresholds());
        semiMajor.showControls(settings.semiMajorThresholds());
        mdePos.showControls(settings.mdePosThresholds());
        unitVariance.showControls({settings.unitVarianceWarn(), settings.unitVarianceBad()});
    }
};

qcSettingsWidget_t::qcSettingsWidget_t(QWidget *parent)
    : qcConfigWidgetBase_t(parent), d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(496, 522);
    setWindowTitle(tr("Form"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *categoryGroup = new QGroupBox(this);
    categoryGroup->setObjectName(QStringLiteral("categoryGroup"));
    auto *categoryLayout = new QHBoxLayout(categoryGroup);
    auto *combo = new QComboBox(categoryGroup);
    combo->setObjectName(QStringLiteral("qcCombo"));
    // The item order must match the order in which the pages are made below, since the item index
    // selects the page directly.
    combo->addItems({tr("Precision"), tr("Unit Variance"), tr("Reliability")});
    categoryLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    categoryLayout->addWidget(makeLabel(tr("QC Item:"), categoryGroup, "qcItemLabel"));
    categoryLayout->addWidget(combo);
    categoryLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(categoryGroup);

    auto *stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(stack);

    // Precision: the semi-major axis beside the aspect-ratio penalty.
    QWidget *precisionPage = makePage("precisionPage", stack);
    auto *precisionLayout = new QVBoxLayout(precisionPage);
    auto *precisionRow = new QHBoxLayout();
    precisionRow->addWidget(
        makeThresholdBox("precisionGroup", "Band Thresholds", "Band", "Semi Major Axis", true,
                         {{"semiMajor1Label", "semiMajor1LineEdit", "1", "Semi Major Axis Band 1 Threshold"},
                          {"semiMajor2Label", "semiMajor2LineEdit", "2", "Semi Major Axis Band 2 Threshold"},
                          {"semiMajor3Label", "semiMajor3LineEdit", "3", "Semi Major Axis Band 3 Threshold"},
                          {"semiMajor4Label", "semiMajor4LineEdit", "4", "Semi Major Axis Band 4 Threshold"},
                          {"semiMajor5Label", "semiMajor5LineEdit", "5", "Semi Major Axis Band 5 Threshold"}},
                         "99.99; ", "00.00", d->semiMajor.rows, precisionPage));
    precisionRow->addWidget(makeThresholdBox(
        "aspectRatioGroup", "Aspect Ratio Penalty", "Bands\nLower", "Ratio", false,
        {{"aspectRatio1Label", "aspectRatio1LineEdit", "1", "Aspect Ratio 1-Band Threshold"},
         {"aspectRatio2Label", "aspectRatio2LineEdit", "2", "Aspect Ratio 2-Band Threshold"}},
        "99.9; ", "00.0", d->aspectRatio.rows, precisionPage));
    precisionLayout->addLayout(precisionRow);
    precisionLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Unit variance: the bad threshold (band 1) above the warn threshold
    // (band 3); the group itself keeps warn first.
    QWidget *unitVariancePage = makePage("unitVariancePage", stack);
    auto *unitVarianceLayout = new QVBoxLayout(unitVariancePage);
    // A temporary list is needed because the box shows bad on top, while showFeedbacks,
    // showControls and read work with warn first.
    std::vector<thresholdField_t> badThenWarn;
    unitVarianceLayout->addWidget(makeThresholdBox(
        "unitVarianceThresholdsGroup", "Band Thresholds", "Band", "Unit Variance", true,
        {{"unitVarianceBadLabel", "unitVarianceBadLineEdit", "1", "Unit Variance Bad Threshold"},
         {"unitVarianceWarnLabel", "unitVarianceWarnLineEdit", "3", "Unit Variance Warning Threshold"}},
        "99.9; ", "00.0", badThenWarn, unitVariancePage));
    // Index 1 is the warn row and index 0 the bad row, so this swap restores the warn, bad order.
    // Without it each value would appear in the other's field.
    d->unitVariance.rows = {badThenWarn[1], badThenWarn[0]};
    unitVarianceLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QWidget *reliabilityPage = makePage("reliabilityPage", stack);
    auto *reliabilityLayout = new QVBoxLayout(reliabilityPage);
    reliabilityLayout->addWidget(
        makeThresholdBox("reliabilityGroup", "Band Thresholds", "Band", "MDE(r)", true,
                         {{"mdePos1Label", "mdePos1LineEdit", "1", "MDE(r) Band 1 Threshold"},
                          {"mdePos2Label", "mdePos2LineEdit", "2", "MDE(r) Band 2 Threshold"},
                          {"mdePos3Label", "mdePos3LineEdit", "3", "MDE(r) Band 3 Threshold"},
                          {"mdePos4Label", "mdePos4LineEdit", "4", "MDE(r) Band 4 Threshold"},
                          {"mdePos5Label", "mdePos5LineEdit", "5", "MDE(r) Band 5 Threshold"}},
                         "99.99; ", "00.00", d->mdePos.rows, reliabilityPage));
    reliabilityLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *defaultsGroup = new QGroupBox(tr("Use Defaults"), this);
    defaultsGroup->setObjectName(QStringLiteral("defaultsGroup"));
    auto *defaultsLayout = new QHBoxLayout(defaultsGroup);
    defaultsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *sbasButton = new QPushButton(tr("For SBAS,RTCM"), defaultsGroup);
    sbasButton->setObjectName(QStringLiteral("sbasDefaultsButton"));
    auto *plvButton = new QPushButton(tr("For PLV,RTK"), defaultsGroup);
    plvButton->setObjectName(QStringLiteral("plvDefaultsButton"));
    defaultsLayout->addWidget(sbasButton);
    defaultsLayout->addWidget(plvButton);
    layout->addWidget(defaultsGroup);

    connect(sbasButton, &QPushButton::clicked, this, &qcSettingsWidget_t::useSbasDefaults);
    connect(plvButton, &QPushButton::clicked, this, &qcSettingsWidget_t::usePlvDefaults);
    // The combo picked its first item during addItems, before this connection existed, so the
    // stack is set to page 0 explicitly below.
    connect(combo, &QComboBox::currentIndexChanged, stack, &QStackedWidget::setCurrentIndex);
    stack->setCurrentIndex(0);
}

qcSettingsWidget_t::~qcSettingsWidget_t() = default;

void qcSettingsWidget_t::setQcSettings(const quelt_common_qt::qcSettingsBase_t *settings)
{
    // The cast gives null both for a null pointer and for settings of another class; either way
    // the form keeps its contents.
    const auto *qc = dynamic_cast<const quelt_common_qt::qcSettings_t *>(settings);
    if (!qc)
        return;
    d->isLunder = qc->isLunder();
    d->setFeedbacks(*qc);
    // Overwrites the entry fields too, so edits not yet read back are lost.
    d->setControls(*qc);
}

// Leaves the form untouched: the values in force keep showing the old settings until setQcSettings
// is called again.
void qcSettingsWidget_t::getQcSettings(quelt_common_qt::qcSettingsBase_t *settings) const
{
    auto *qc = dynamic_cast<quelt_common_qt::qcSettings_t *>(settings);
    if (!qc)
        return;
    qc->setIsLunder(d->isLunder);
    qc->setAspectRatioThresholds(d->aspectRatio.read());
    qc->setSemiMajorThresholds(d->semiMajor.read());
    qc->setMdePosThresholds(d->mdePos.read());
    const QList<float> unitVariance = d->unitVariance.read();
    // Indexing is valid because the group has two rows and read returns one value for each; warn
    // comes first.
    qc->setUnitVarianceThresholds(unitVariance[0], unitVariance[1]);
}

// Works on a temporary settings object, so the defaults reach the caller's settings only through a
// later getQcSettings.
void qcSettingsWidget_t::useSbasDefaults()
{
    quelt_common_qt::qcSettings_t defaults;
    // The flag is set first, so it is already in place when the defaults are filled in.
    defaults.setIsLunder(d->isLunder);
    defaults.setDefaultsSbas();
    d->setControls(defaults);
}

void qcSettingsWidget_t::usePlvDefaults()
{
    quelt_common_qt::qcSettings_t defaults;
    defaults.setIsLunder(d->isLunder);
    defaults.setDefaultsPlv();
    d->setControls(defaults);
}

} // namespace quelt_common_qt_gui
