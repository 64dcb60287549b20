/*
 * Builds the text of an About box and shows it in a modal message box. The setters only store
 * their values; the template is read and filled afresh on each showing, so whatever is set before
 * showAboutBox() counts. If the template cannot be opened, a short plain text is put together from
 * the application object instead.
 */
#include "widgets/aboutbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextStream>

namespace zorvcommon_qt_gui
{

namespace
{

// Replaces every match by `value` taken literally: a name or version with
// "\1" in it must not be read as a back reference.
QString replaceLiterally(const QString &text, const QRegularExpression &pattern, const QString &value)
{
    // `copied` is where the source text still to be taken over begins. With
    // "a__ORGANIZATION_NAME__b" the match spans 1 to 22: "a" is copied, then the value, then the
    // rest from 22, "b".
    QString result;
    qsizetype copied = 0;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += value;
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace

struct aboutBox_t::private_t {
    QWidget *parent = nullptr;
    QString copyrightYears;
    QString additionalText;
    // Replaced only by the tests, to reach the text used without a template.
    QString templatePath = QStringLiteral(":/zorvcommon-qt-gui-defaultAboutBoxText.html");
};

aboutBox_t::aboutBox_t(QWidget *parent) : d(new private_t)
{
    d->parent = parent;
}

aboutBox_t::~aboutBox_t() = default;

void aboutBox_t::copyrightYears(const QString &years)
{
    d->copyrightYears = years;
}

void aboutBox_t::addText(const QString &text)
{
    d->additionalText += text;
}

void aboutBox_t::useTemplate(const QString &path)
{
    d->templatePath = path;
}

QString aboutBox_t::title() const
{
    return QStringLiteral("About ") + QCoreApplication::applicationName();
}

void aboutBox_t::showAboutBox()
{
    // The added text is joined on after the placeholders are filled, so a placeholder written in
    // it stays as it is.
    QMessageBox::about(d->parent, title(), aboutText() + d->additionalText);
}

QString aboutBox_t::aboutText()
{
    QFile file(d->templatePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QCoreApplication::applicationName() + QLatin1Char('\n') +
               QCoreApplication::applicationVersion() + QLatin1Char('\n') + QStringLiteral("Copyright ") +
               d->copyrightYears + QLatin1Char(' ') + QCoreApplication::organizationName();
    }
    QTextStream stream(&file);
    QString text = stream.readAll();

    // In this order; the blank before the years goes with them.
    const std::pair<const char *, QString> placeholders[] = {
        {" __COPYRIGHT_YEARS__", d->copyrightYears},
        {"__APPLICATION_NAME__", QCoreApplication::applicationName()},
        {"__APPLICATION_VERSION__", QCoreApplication::applicationVersion()},
        {"__ORGANIZATION_NAME__", QCoreApplication::organizationName()},
        {"__ORGANIZATION_DOMAIN__", QCoreApplication::organizationDomain()},
    };
    // Each pass works on the result of the one before, so a value that itself contains a later
    // placeholder gets that one filled too.
    for (const auto &[pattern, value] : placeholders)
        text = replaceLiterally(text, QRegularExpression(QString::fromLatin1(pattern)), value);
    return text;
}

} // namespace zorvcommon_qt_gui
