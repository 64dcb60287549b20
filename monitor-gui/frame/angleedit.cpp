#include "monitor-gui/frame/angleedit.h"

#include "base/common/degreesminutes.h"
#include "devicelink/helpers/constants.h"
#include "monitor-gui/frame/entryhelpers.h"
#include "monitor-gui/frame/maskednumbertyping.h"
#include "widgets/entrytextfocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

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

bool isMaskMark(QChar c)
{
    return c == quelt_common_qt::degreeSymbolChar || c == Apostrophe || c == DoubleQuote;
}

// A pasted angle: a number of decimal degrees, or degrees, minutes and
// seconds with their marks as the entry shows them, with a sign or a
// hemisphere letter before it or a hemisphere letter after it.
struct pastedAngle_t {
    // 1 the positive hemisphere, -1 the negative one, 0 none given.
    int hemisphere = 0;
    // The text of a number of decimal degrees without its hemisphere, as
    // keys to type; empty for an angle with marks.
    QString keys;
    double degrees = 0.0;
};

// False for any other text, and for an angle beyond `limit` degrees,
// degrees of more than `degreeDigits` digits or minutes or seconds of 60 or
// more.
bool readPastedAngle(const QString &text, QChar positive, QChar negative, int degreeDigits, double limit,
                     pastedAngle_t &angle)
{
    QString body = text.trimmed().toUpper();
    const auto hemisphereOf = [&](QChar c) {
        if (c == QLatin1Char('+') || c == positive)
            return 1;
        if (c == QLatin1Char('-') || c == negative)
            return -1;
        return 0;
    };
    if (!body.isEmpty() && hemisphereOf(body.front()) != 0) {
        angle.hemisphere = hemisphereOf(body.front());
        body.remove(0, 1);
    }
    if (!body.isEmpty() && (body.back() == positive || body.back() == negative)) {
        if (angle.hemisphere != 0)
            return false;
        angle.hemisphere = hemisphereOf(body.back());
        body.chop(1);
    }
    body = body.trimmed();
    typedNumber_t number;
    if (typedNumber_t::read(body, number) && !number.hasSign) {
        if (number.whole.size() > degreeDigits)
            return false;
        angle.keys = (number.whole.isEmpty() ? QStringLiteral("0") : number.whole);
        if (number.hasPoint)
            angle.keys += QLatin1Char('.') + number.decimals;
        angle.degrees = angle.keys.toDouble();
    } else {
        const QString field = QStringLiteral("(\\d+(?:[.,]\\d*)?)");
        static const QRegularExpression marked(
            QStringLiteral("^(\\d+(?:[.,]\\d*)?)\\s*%1\\s*(?:%2\\s*'\\s*(?:%2\\s*\"?)?)?$")
                .arg(QString(quelt_common_qt::degreeSymbolChar), field));
        const QRegularExpressionMatch match = marked.match(body);
        if (!match.hasMatch())
            return false;
        const auto value = [&](int i) {
            return match.captured(i).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        const double minutes = value(2);
        const double seconds = value(3);
        if (minutes >= 60.0 || seconds >= 60.0 ||
            match.captured(1).section(QLatin1Char('.'), 0, 0).size() > degreeDigits)
            return false;
        angle.degrees = zorvcommon::joinDegrees(value(1), minutes, seconds);
    }
    return angle.degrees <= limit;
}

} // namespace

struct angleEdit_t::private_t {
    int format = 1;
    int degreeDigits = 2;
    // The angle last shown, while its text is.
    heldValue_t held;
    // Whether a point typed right after the degrees made the number typed
    // decimal degrees, shown in that notation until the entry is left.
    bool typingDecimalDegrees = false;
    // Whether digits were typed since the cursor was placed.
    bool digitsTyped = false;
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

    // The text and the hemisphere, which together stand for the angle.
    QString shownKey() const { return lineEdit->text() + QString::number(dirCombo->currentIndex()); }

    QString inputMask() const { return inputMask(format); }
    QString inputMask(int notation) const
    {
        const QString degrees = maskDigits(degreeDigits) + quelt_common_qt::degreeSymbolChar;
        switch (notation) {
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
    // A pasted angle is read as the same text typed; watching after the
    // typing rules, it sees the paste keys first.
    catchPastes(d->lineEdit, [this](const QString &pasted) { return paste(pasted); });
    updateFormat();
}

bool angleEdit_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->lineEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return typeKey(*static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        d->digitsTyped = false;
        break;
    case QEvent::FocusOut:
        finishDecimalDegrees();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool angleEdit_t::typeKey(const QKeyEvent &key)
{
    // The text holds no sign: a typed sign or hemisphere letter ("-36.5",
    // "3650.9S", in either case) chooses the hemisphere instead of being
    // dropped by the mask.
    const QString typed = key.text().toUpper();
    const bool negative = typed == QLatin1String("-") || typed == d->dirCombo->itemText(1);
    const bool positive = typed == QLatin1String("+") || typed == d->dirCombo->itemText(0);
    if (!typed.isEmpty() && (negative || positive)) {
        d->dirCombo->setCurrentIndex(negative ? 1 : 0);
        return true;
    }
    // Other letters and marks are refused before the mask blanks the value
    // they were typed over; the marks of the notation leave the cursor
    // past them. Blanks around a typed angle are no part of it.
    if (typesNoNumber(key) && !isMaskMark(typed.at(0)))
        return true;
    if (typed == QLatin1String(" ") && replacesTheWholeNumber(*d->lineEdit))
        return true;
    if (typed == QLatin1String(",")) {
        // A comma is the point, as in the other number entries.
        typePointFor(d->lineEdit, key);
        return true;
    }
    if (typed == QLatin1String(".") && startDecimalDegrees())
        return true;
    if (typed.size() == 1 && typed.at(0).isDigit()) {
        d->digitsTyped = true;
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        finishDecimalDegrees();
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Home ||
               key.key() == Qt::Key_End) {
        d->digitsTyped = false;
    }
    return false;
}

bool angleEdit_t::startDecimalDegrees()
{
    // Only right after degrees typed, before any minute digit: a point
    // typed among the minutes or seconds stays theirs. Decimal degrees have
    // their own mask, whose point is this one.
    QLineEdit *text = d->lineEdit;
    const int cursor = text->cursorPosition();
    if ((d->format != 1 && d->format != 2) || d->typingDecimalDegrees || !d->digitsTyped ||
        text->hasSelectedText() || text->isReadOnly() || cursor > d->degreeDigits + 1)
        return false;
    QString degrees;
    for (const QChar c : text->displayText().left(cursor)) {
        if (c.isDigit())
            degrees += c;
    }
    d->typingDecimalDegrees = true;
    text->setInputMask(d->inputMask(0));
    text->setText(degrees.rightJustified(d->degreeDigits, QLatin1Char('0')) + QLatin1Char('.'));
    text->setCursorPosition(d->degreeDigits + 1);
    return true;
}

void angleEdit_t::finishDecimalDegrees()
{
    if (!d->typingDecimalDegrees)
        return;
    setRadians(radians());
}

QString angleEdit_t::paste(const QString &pasted)
{
    const bool longitude = d->degreeDigits == 3;
    pastedAngle_t angle;
    if (!readPastedAngle(pasted, d->dirCombo->itemText(0).at(0), d->dirCombo->itemText(1).at(0),
                         d->degreeDigits, longitude ? 180.0 : 90.0, angle)) {
        return QStringLiteral("\"%1\" is not a %2")
            .arg(pasted.trimmed(), longitude ? QStringLiteral("longitude") : QStringLiteral("latitude"));
    }
    if (!angle.keys.isEmpty()) {
        // Typed, so that decimal degrees follow the rules of typing.
        typeKeys(d->lineEdit, (angle.hemisphere < 0   ? QStringLiteral("-")
                               : angle.hemisphere > 0 ? QStringLiteral("+")
                                                      : QString()) +
                                  angle.keys);
        return QString();
    }
    const bool negative = angle.hemisphere != 0 ? angle.hemisphere < 0 : d->dirCombo->currentIndex() >= 1;
    const double radians = angle.degrees * M_PI / 180.0;
    setRadians(negative ? -radians : radians);
    if (negative && radians == 0.0)
        d->dirCombo->setCurrentIndex(1);
    return QString();
}

angleEdit_t::~angleEdit_t() = default;

double angleEdit_t::radians() const
{
    if (d->held.isShown(d->shownKey()))
        return d->held.value();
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
    if (d->typingDecimalDegrees) {
        d->typingDecimalDegrees = false;
        d->lineEdit->setInputMask(d->inputMask());
    }
    d->lineEdit->setText(text);
    d->dirCombo->setCurrentIndex(radians < 0 ? 1 : 0);
    d->held.hold(radians, d->shownKey());
}

void angleEdit_t::setFormat(quelt_common_qt::latLonFormat_t format)
{
    selectComboItem(d->formatCombo, static_cast<int>(format));
}

void angleEdit_t::updateFormat()
{
    // The angle held (or read in the old notation), shown in the new one:
    // the angle stays as it was, whatever digits either notation shows.
    const double angle = radians();
    d->typingDecimalDegrees = false;
    d->format = d->formatCombo->currentIndex();
    d->lineEdit->setInputMask(QString());
    setRadians(angle);
    d->lineEdit->setInputMask(d->inputMask());
    d->held.hold(angle, d->shownKey());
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
