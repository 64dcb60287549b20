#include "monitor-gui/frame/angleedit.h"

#include "base/common/degreesminutes.h"
#include "devicelink/helpers/constants.h"
#include "monitor-gui/frame/entryhelpers.h"
#include "widgets/entrytextfocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const QChar Apostrophe = QLatin1Char('\'');
const QChar DoubleQuote = QLatin1Char('"');

// The number between two positions of the text; what does not read counts
// as 0.
double numberBetween(const QString &text, qsizetype from, qsizetype to)
{
    return text.mid(from, to - from).trimmed().toDouble();
}

QString maskDigits(int count)
{
    return QString(count, QLatin1Char('9'));
}

} // namespace

struct angleEdit_t::private_t {
    int format = 1;
    int degreeDigits = 2;
    QLineEdit *lineEdit = nullptr;
    QComboBox *dirCombo = nullptr;
    QComboBox *formatCombo = nullptr;

    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("angleEdit"));
        form->resize(258, 24);
        auto *layout = new QHBoxLayout(form);
        layout->setObjectName(QStringLiteral("horizontalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);

        lineEdit = new QLineEdit(form);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setMinimumWidth(125);
        lineEdit->setProperty("keypadType", QStringLiteral("numeric"));
        layout->addWidget(lineEdit, 1);

        dirCombo = new QComboBox(form);
        dirCombo->setObjectName(QStringLiteral("dirCombo"));
        dirCombo->addItems({QStringLiteral("N"), QStringLiteral("S")});
        layout->addWidget(dirCombo);

        formatCombo = new QComboBox(form);
        formatCombo->setObjectName(QStringLiteral("formatCombo"));
        formatCombo->addItems({QCoreApplication::translate("angleEdit", "DD.dd"),
                               QCoreApplication::translate("angleEdit", "DD MM.mm"),
                               QCoreApplication::translate("angleEdit", "DD MM SS.ss")});
        layout->addWidget(formatCombo);
    }

    QString inputMask() const
    {
        const QString degrees = maskDigits(degreeDigits) + quelt_common_qt::degreeSymbolChar;
        switch (format) {
        case 0:
            return maskDigits(degreeDigits) + QLatin1Char('.') + maskDigits(8) +
                   quelt_common_qt::degreeSymbolChar;
        case 1:
            return degrees + QLatin1String("99.") + maskDigits(6) + Apostrophe;
        case 2:
            return degrees + QLatin1String("99'99.") + maskDigits(4) + DoubleQuote;
        default:
            return QString();
        }
    }
};

angleEdit_t::angleEdit_t(int degreeDigits, QChar positive, QChar negative, QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    // A form that gives the entry a place in its Tab order means the text:
    // the entry itself shows no focus and takes no typing. With a mask the
    // line edit puts the cursor on the first digit when tabbed into, and
    // typing would write over the leading digits and leave the rest of the
    // old value behind it ("95.5" over 36.848461 reads 95.548461): the whole
    // value is selected instead, so that what is typed replaces it. A click
    // from another field does the same (a click among the minutes would
    // otherwise write the degrees there); a click into the focused text puts
    // the cursor for editing in place. Clicks reach the text also when the
    // form gives the entry Tab focus only.
    setFocusProxy(d->lineEdit);
    zorvcommon_qt_gui::entryTextFocus_t::attach(d->lineEdit,
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTabOrClick);
    d->degreeDigits = degreeDigits;
    d->dirCombo->clear();
    d->dirCombo->addItems({QString(positive), QString(negative)});
    d->dirCombo->setCurrentIndex(0);
    d->formatCombo->setCurrentIndex(1);
    d->format = 1;

    connect(d->formatCombo, &QComboBox::currentIndexChanged, this, &angleEdit_t::updateFormat);
    connect(d->dirCombo, &QComboBox::currentIndexChanged, this, &angleEdit_t::dirComboIndexChanged);
    connect(d->lineEdit, &QLineEdit::editingFinished, this, &angleEdit_t::editingFinished);
    d->lineEdit->installEventFilter(this);
    updateFormat();
}

bool angleEdit_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->lineEdit && event->type() == QEvent::KeyPress) {
        // The text holds no sign: a typed sign or hemisphere letter ("-36.5",
        // "3650.9S", in either case) chooses the hemisphere instead of being
        // dropped by the mask.
        const QString typed = static_cast<QKeyEvent *>(event)->text().toUpper();
        const bool negative = typed == QLatin1String("-") || typed == d->dirCombo->itemText(1);
        const bool positive = typed == QLatin1String("+") || typed == d->dirCombo->itemText(0);
        if (!typed.isEmpty() && (negative || positive)) {
            d->dirCombo->setCurrentIndex(negative ? 1 : 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

angleEdit_t::~angleEdit_t() = default;

double angleEdit_t::radians() const
{
    const typedFields_t fields = typedFields();
    double degrees = zorvcommon::joinDegrees(fields.degrees, fields.minutes, fields.seconds);
    if (d->dirCombo->currentIndex() >= 1)
        degrees = -degrees;
    return degrees * M_PI / 180.0;
}

angleEdit_t::typedFields_t angleEdit_t::typedFields() const
{
    typedFields_t fields;
    const QString text = d->lineEdit->text();
    const qsizetype degreeAt = text.indexOf(quelt_common_qt::degreeSymbolChar);
    if (degreeAt <= 0)
        return fields;

    fields.degrees = numberBetween(text, 0, degreeAt);
    const qsizetype minutesAt = text.indexOf(Apostrophe, degreeAt + 1);
    if (minutesAt >= 0) {
        fields.minutes = numberBetween(text, degreeAt + 1, minutesAt);
        const qsizetype secondsAt = text.indexOf(DoubleQuote, minutesAt + 1);
        if (secondsAt >= 0)
            fields.seconds = numberBetween(text, minutesAt + 1, secondsAt);
    }
    return fields;
}

QString angleEdit_t::shownText() const
{
    return d->lineEdit->text() + d->dirCombo->currentText();
}

quelt_common_qt::latLonFormat_t angleEdit_t::format() const
{
    return quelt_common_qt::latLonFormat_t(d->format);
}

void angleEdit_t::setKeypadPrompt(QString prompt)
{
    d->lineEdit->setProperty("keypadPrompt", prompt);
}

void angleEdit_t::setRadians(double radians)
{
    quelt_common_qt::latLonStringOptions_t options;
    options.format = quelt_common_qt::latLonFormat_t(d->format);
    options.flags = quelt_common_qt::latLonStringOptions_t::PadDegrees; // no hemisphere letter
    options.decimals = -1;
    const double magnitude = std::fabs(radians);
    const QString text = d->degreeDigits == 3 ? quelt_common_qt::longitudeString(magnitude, options)
                                              : quelt_common_qt::latitudeString(magnitude, options);
    d->lineEdit->setText(text);
    d->dirCombo->setCurrentIndex(radians < 0 ? 1 : 0);
}

void angleEdit_t::setFormat(quelt_common_qt::latLonFormat_t format)
{
    selectComboItem(d->formatCombo, static_cast<int>(format));
}

void angleEdit_t::updateFormat()
{
    // Read the angle in the old notation, then show it in the new one.
    const QString text = d->lineEdit->text();
    d->format = d->formatCombo->currentIndex();
    d->lineEdit->setInputMask(QString());
    d->lineEdit->setText(text);
    setRadians(radians());
    d->lineEdit->setInputMask(d->inputMask());
    emit formatChanged(quelt_common_qt::latLonFormat_t(d->format));
}

latitudeEdit_t::latitudeEdit_t(QWidget *parent) : angleEdit_t(2, QLatin1Char('N'), QLatin1Char('S'), parent)
{
}

void latitudeEdit_t::setLatitude(double radians)
{
    // Beyond the poles there is no latitude: show the pole itself.
    setRadians(std::clamp(radians, -M_PI / 2.0, M_PI / 2.0));
}

longitudeEdit_t::longitudeEdit_t(QWidget *parent) : angleEdit_t(3, QLatin1Char('E'), QLatin1Char('W'), parent)
{
}

void longitudeEdit_t::setLongitude(double radians)
{
    // Bring the value into [-180, 180] degrees, keeping +-180 itself.
    double wrapped = std::remainder(radians, 2.0 * M_PI);
    if (std::fabs(radians) == M_PI)
        wrapped = radians;
    setRadians(wrapped);
}

} // namespace quelt_common_qt_gui
