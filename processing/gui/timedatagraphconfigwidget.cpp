/*
 * Builds a form for the axis settings of a time-data graph and moves them between its entries and
 * a stored configuration. Setting a configuration copies it whole and fills the entries from it;
 * later edits stay in the entries until validateGraphConfig reads them back. A caller that wants
 * the edited settings therefore validates first and fetches the configuration afterwards. Where
 * the configuration holds no start or end time, the entries show those of the graph context.
 */
#include "processing/gui/timedatagraphconfigwidget.h"

#include "monitor-gui/frame/typednumber.h"
#include "processing/gui/formsetup.h"
#include "processing/gui/graphcontext.h"
#include "widgets/entrytextfocus.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvel
{

namespace
{

const char *const TimeFormat = "MM/dd/yyyy HH:mm";

// Labels stand in column 0 of their group's grid, entries in column 1.
void addLabel(const QWidget *form, QWidget *group, QGridLayout *grid, int row, const char *name,
              const char *text)
{
    grid->addWidget(formSetup::named(new QLabel(formSetup::text(form, text), group), name), row, 0);
}

// The entry type cannot be deduced from the arguments, so each caller names it. The entry belongs
// to its Qt parent; callers only keep the pointer.
template <class Entry> Entry *addEntry(QWidget *parent, QGridLayout *grid, int row, const char *name)
{
    auto *entry = formSetup::named(new Entry(parent), name);
    grid->addWidget(entry, row, 1);
    return entry;
}

// A number of the vertical axis, reached by a click from another field as by
// Tab: the number is selected, so that the number typed or pasted replaces
// it instead of joining the digits where the click landed.
QLineEdit *addNumberEntry(QWidget *parent, QGridLayout *grid, int row, const char *name)
{
    auto *entry = addEntry<QLineEdit>(parent, grid, row, name);
    zorvcommon_qt_gui::entryTextFocus_t::attach(entry,
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTabOrClick);
    return entry;
}

QDateTimeEdit *addTimeEntry(QWidget *parent, QGridLayout *grid, int row, const char *name)
{
    auto *entry = addEntry<QDateTimeEdit>(parent, grid, row, name);
    entry->setDisplayFormat(QLatin1String(TimeFormat));
    // Matches the UTC times that showTime passes in. With the default local time the entry would
    // show and read times shifted by the zone's offset.
    entry->setTimeSpec(Qt::UTC);
    return entry;
}

// Whole Unix seconds, truncated; values beyond what a date can hold are
// brought to the ends of the date range instead of overflowing.
void showTime(QDateTimeEdit *entry, double unixSeconds)
{
    const double limit = 253402300799.0; // 9999-12-31 23:59:59
    // NaN is replaced by 0, which shows 1970-01-01 00:00, because casting it to an integer below
    // would be undefined.
    const double bounded = std::isnan(unixSeconds) ? 0.0 : qBound(-limit, unixSeconds, limit);
    entry->setDateTime(QDateTime::fromSecsSinceEpoch(qint64(bounded), Qt::UTC));
}

double enteredTime(const QDateTimeEdit *entry)
{
    return double(entry->dateTime().toUTC().toSecsSinceEpoch());
}

// An axis number is read as the program's other number entries read what is
// typed or pasted into them: a comma is the decimal point, in every locale,
// and blanks around it are ignored. It must be finite: an infinite or
// undefined end or spacing gives the painter no scale to draw with. What is
// no number is still stored, as the C locale reads it (0 for letters).
bool readAxisNumber(const QLineEdit *entry, double &value)
{
    if (quelt_common_qt_gui::readTypedNumber(entry->text(), value))
        return true;
    // The value is overwritten on failure too, so a caller must go by the result and not by an
    // unchanged value.
    value = entry->text().toDouble();
    return false;
}

// "HH:MM" as seconds; minutes above 59 are taken as they are.
bool readInterval(const QString &text, double &seconds)
{
    // Only the first colon splits the text: "1:30:00" leaves "30:00" for the minutes, which is no
    // number and is refused. An empty side, as in ":30", or a negative one fails as well, and
    // seconds then keeps its old value.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    bool hoursOk = false;
    bool minutesOk = false;
    const uint hours = text.left(colon).toUInt(&hoursOk, 10);
    const uint minutes = text.mid(colon + 1).toUInt(&minutesOk, 10);
    if (!hoursOk || !minutesOk)
        return false;
    // "1:90" gives 3600 + 5400 = 9000. The hours become double before they are multiplied, since
    // 2000000 hours times 3600 would wrap round in 32 bits.
    seconds = double(hours) * 3600.0 + double(minutes) * 60.0;
    return true;
}

QString intervalText(double seconds)
{
    // Sign and fraction are dropped, so -5400.5 shows as "01:30". NaN fails the comparison below
    // and ends at the upper limit, never reaching the cast.
    const double whole = std::trunc(std::fabs(seconds));
    // Beyond this the hours no longer fit the entry's integer arithmetic.
    const qint64 s = whole < 9.0e15 ? qint64(whole) : qint64(9.0e15);
    // Leftover seconds are cut off: 5430 gives "01:30". Two digits are a minimum, so 360000 gives
    // "100:00".
    return QStringLiteral("%1:%2")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The widget pointers are null until buildForm has run. They do not own anything: the Qt parents
// delete the widgets.
struct timeDataGraphConfigWidget_t::private_t {
    // Validation overwrites only the axis fields, so the data sets and the axis label stay as they
    // were last set.
    timeDataGraphConfig_t config;
    QLineEdit *topValue = nullptr;
    QLineEdit *bottomValue = nullptr;
    QLineEdit *valueInterval = nullptr;
    QDateTimeEdit *startTime = nullptr;
    QDateTimeEdit *endTime = nullptr;
    QComboBox *autoInterval = nullptr;
    QLineEdit *timeInterval = nullptr;
    QPushButton *useDefaults = nullptr;

    void buildForm(QWidget *form)
    {
        QVBoxLayout *layout = formSetup::begin(form, "timeDataGraphConfigWidget", 429, 381);

        auto *yGroup =
            formSetup::named(new QGroupBox(formSetup::text(form, "Vertical Axis"), form), "yAxisGroup");
        auto *yGrid = formSetup::named(new QGridLayout(yGroup), "gridLayout");
        addLabel(form, yGroup, yGrid, 0, "yAxisTopValueTitleLabel", "Top Value:");
        topValue = addNumberEntry(yGroup, yGrid, 0, "yAxisTopValueLineEdit");
        addLabel(form, yGroup, yGrid, 1, "yAxisBottomValueTitleLabel", "Bottom Value:");
        bottomValue = addNumberEntry(yGroup, yGrid, 1, "yAxisBottomValueLineEdit");
        addLabel(form, yGroup, yGrid, 2, "yAxisLineIntervalTitleLabel", "Line Interval:");
        valueInterval = addNumberEntry(yGroup, yGrid, 2, "yAxisLineIntervalLineEdit");
        layout->addWidget(yGroup);

        auto *xGroup =
            formSetup::named(new QGroupBox(formSetup::text(form, "Horizontal Axis"), form), "xAxisGroup");
        auto *xGrid = formSetup::named(new QGridLayout(xGroup), "gridLayout_2");
        addLabel(form, xGroup, xGrid, 0, "xAxisStartTimeTitleLabel", "Start Time (UTC):");
        startTime = addTimeEntry(xGroup, xGrid, 0, "xAxisStartTimeEdit");
        addLabel(form, xGroup, xGrid, 1, "xAxisEndTimeTitleLabel", "End Time (UTC):");
        endTime = addTimeEntry(xGroup, xGrid, 1, "xAxisEndTimeEdit");
        addLabel(form, xGroup, xGrid, 2, "xAxisAutoIntervalTitleLabel", "Auto Line Interval:");
        autoInterval = addEntry<QComboBox>(xGroup, xGrid, 2, "xAxisAutoIntervalCombo");
        // The positions carry the meaning, 0 for manual and 1 for automatic spacing; the methods
        // below test and set the index, not the text.
        autoInterval->addItems({formSetup::text(form, "No"), formSetup::text(form, "Yes")});
        addLabel(form, xGroup, xGrid, 3, "xAxisLineIntervalTitleLabel", "Line Interval (HH:MM):");
        timeInterval = addEntry<QLineEdit>(xGroup, xGrid, 3, "xAxisLineIntervalEdit");
        // Stays until a configuration with manual spacing is shown, so switching from automatic to
        // "No" before that starts from 1800 seconds.
        timeInterval->setText(formSetup::text(form, "00:30"));
        useDefaults = formSetup::named(new QPushButton(formSetup::text(form, "Use Defaults"), xGroup),
                                       "xAxisUseDefaultsButton");
        xGrid->addWidget(useDefaults, 4, 0, 1, 2);
        layout->addWidget(xGroup);
    }
};

timeDataGraphConfigWidget_t::timeDataGraphConfigWidget_t(QWidget *parent)
    : graphConfigWidget_t(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    connect(d->useDefaults, &QPushButton::clicked, this, &timeDataGraphConfigWidget_t::useXAxisDefaults);
    connect(d->autoInterval, &QComboBox::currentIndexChanged, this,
            &timeDataGraphConfigWidget_t::updateXAxisAutoInterval);
    // Filling the combo box selected index 0 before the signal was connected, so the entry's state
    // is set here once by hand.
    updateXAxisAutoInterval();
}

timeDataGraphConfigWidget_t::~timeDataGraphConfigWidget_t() = default;

graphType_t timeDataGraphConfigWidget_t::graphType() const
{
    return graphTimeData;
}

void timeDataGraphConfigWidget_t::setGraphConfig(const graphConfig_t &config)
{
    // The type check is what makes the cast valid; a configuration of another type is ignored and
    // the stored one stays.
    if (config.graphType() == graphTimeData)
        setTimeDataGraphConfig(static_cast<const timeDataGraphConfig_t &>(config));
}

const graphConfig_t &timeDataGraphConfigWidget_t::graphConfig() const
{
    // Refers to the stored member, so its contents change with the next set or validate call and
    // it must not outlive the widget.
    return d->config;
}

const timeDataGraphConfig_t &timeDataGraphConfigWidget_t::timeDataGraphConfig() const
{
    return d->config;
}

void timeDataGraphConfigWidget_t::setTimeDataGraphConfig(const timeDataGraphConfig_t &config)
{
    d->config = config;
    // Six significant digits are shown: 1234567 appears as 1.23457e+06.
    d->topValue->setText(QString::number(config.yAxisTopValue, 'g', 6));
    d->bottomValue->setText(QString::number(config.yAxisBottomValue, 'g', 6));
    d->valueInterval->setText(QString::number(config.yAxisLineInterval, 'g', 6));

    const graphContext_t *context = graphContext();
    // A time of 0 stands for "not set". The context's time replaces it in the entry only; the
    // stored configuration keeps 0 until validation writes the shown time into it. Without a
    // context the entry shows 1970.
    double start = config.startTime;
    if (start == 0 && context)
        start = context->startTime;
    double end = config.endTime;
    if (end == 0 && context)
        end = context->endTime;
    showTime(d->startTime, start);
    showTime(d->endTime, end);

    // A change of index also runs updateXAxisAutoInterval through the signal, which enables or
    // disables the spacing entry.
    d->autoInterval->setCurrentIndex(config.autoLineInterval ? 1 : 0);
    // With automatic spacing the entry keeps whatever it showed before.
    if (!config.autoLineInterval)
        d->timeInterval->setText(intervalText(config.lineInterval));
}

bool timeDataGraphConfigWidget_t::validateGraphConfig()
{
    // Works directly on the stored configuration, so fields are replaced even when the result is
    // false. Checking goes on after an error so that one message lists all problems.
    timeDataGraphConfig_t &config = d->config;
    QString errors;
    if (!readAxisNumber(d->bottomValue, config.yAxisBottomValue))
        errors += QStringLiteral("Y axis bottom value is not a number\n");
    // Top and bottom are not compared: the painter draws a top below the bottom as an upside-down
    // axis.
    if (!readAxisNumber(d->topValue, config.yAxisTopValue))
        errors += QStringLiteral("Y axis top value is not a number\n");
    // Zero or a negative spacing passes; the painter then draws no value grid.
    if (!readAxisNumber(d->valueInterval, config.yAxisLineInterval))
        errors += QStringLiteral("Y axis line interval is not a number\n");

    config.startTime = enteredTime(d->startTime);
    config.endTime = enteredTime(d->endTime);
    // Equal times are refused too.
    if (config.endTime <= config.startTime)
        errors += QStringLiteral("Start time must be less than end time\n");

    config.autoLineInterval = d->autoInterval->currentIndex() != 0;
    // With automatic spacing the entry is not read, so even unreadable text there raises no error
    // and lineInterval keeps its earlier value.
    if (!config.autoLineInterval && !readInterval(d->timeInterval->text(), config.lineInterval))
        errors += QStringLiteral("Invalid time interval\n");

    if (errors.isEmpty())
        return true;
    setErrorString(errors);
    return false;
}

void timeDataGraphConfigWidget_t::useXAxisDefaults()
{
    // Only the entries change here; the configuration follows at the next validation. Without a
    // context the times stay as they are, but spacing still becomes automatic.
    if (const graphContext_t *context = graphContext()) {
        showTime(d->startTime, context->startTime);
        showTime(d->endTime, context->endTime);
    }
    d->autoInterval->setCurrentIndex(1);
    d->timeInterval->setEnabled(false);
}

void timeDataGraphConfigWidget_t::updateXAxisAutoInterval()
{
    // Disabling leaves the text in place, so it is back in use when automatic spacing is switched
    // off.
    d->timeInterval->setEnabled(d->autoInterval->currentIndex() == 0);
}

} // namespace corvel
