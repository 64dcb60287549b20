/*
 * Builds the form for the wind settings and the dialog around it, and moves values between a
 * windStatusConfig_t and the editors. init hands the controller to both device selectors and has
 * to run before setConfig, which looks the devices up through it. setConfig fills the value labels
 * and the editors from one config, while getConfig reads the editors alone, so a label keeps
 * showing the value in force while its editor is changed. For the two configured devices the form
 * holds plain pointers, kept current through the devices' rename and destroyed signals.
 */
#include "monitor-gui/displays/wind/windstatusconfigwidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/settings/windcfg.h"
#include "monitor-gui/displays/device/deviceselectwidget.h"
#include "monitor-gui/frame/maskednumbertyping.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

namespace
{

using quelt_common_qt::remoteDevice_t;
using quelt_common_qt::windStatusConfig_t;

// A fixed translation context; tr() would look the texts up under the class name instead. The
// form's constructor also uses it as the object name, so a change here affects both.
const char *const Context = "windStatusConfigWidget";
const char *const DialogContext = "windStatusConfigDialog";

const int HeadingCapability = 0x200;
const int SpeedCapability = 0x2;
const quint32 DefaultStatsPeriod = 60;
// Room for every period the settings can hold (an unsigned 32-bit number of
// seconds), shown zero-filled to at least three digits.
const char *const StatsPeriodMask = "9999999999; ";
// A minimum width, not a limit: 7 is shown as 007, and 1234 stays 1234.
const int StatsPeriodMinDigits = 3;

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

QLabel *makeTitle(const char *name, const char *text, QWidget *parent)
{
    auto *label = new QLabel(translated(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QComboBox *makeLocationCombo(const char *name,
                             std::initializer_list<windStatusConfig_t::location_t> locations, QWidget *parent)
{
    // Each item carries its enum value as user data, so findData and currentData work whatever the
    // order or the displayed text of the items.
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (windStatusConfig_t::location_t location : locations)
        combo->addItem(quelt_common_qt::toString(location), int(location));
    return combo;
}

// The location of the current item; false when none is current.
bool currentLocation(const QComboBox *combo, windStatusConfig_t::location_t &location)
{
    // On failure the output argument stays untouched. getConfig relies on this and ignores the
    // result.
    if (combo->currentIndex() < 0)
        return false;
    location = windStatusConfig_t::location_t(combo->currentData(Qt::UserRole).toInt());
    return true;
}

// One device the form names: the label that shows it and its selector.
struct deviceRow_t {
    // Plain pointers that are null until build has run; the widgets belong to their Qt parent.
    QLabel *label = nullptr;
    deviceSelectWidget_t *selector = nullptr;
    // Not owned. Null when the configured port has no device or the device was destroyed, which is
    // the one case showDevice has to tell apart.
    remoteDevice_t *device = nullptr;

    // The title in column 0, the label in column 2 and the selector over
    // columns 3 and 4 of the grid row.
    void build(QGridLayout *grid, int row, const char *titleName, const char *title, const char *labelName,
               const char *selectorName, QWidget *parent)
    {
        grid->addWidget(makeTitle(titleName, title, parent), row, 0);
        label = makeValueLabel(QString::fromLatin1(labelName), parent);
        grid->addWidget(label, row, 2);
        selector = new deviceSelectWidget_t(parent);
        selector->setObjectName(QString::fromLatin1(selectorName));
        grid->addWidget(selector, row, 3, 1, 2);
    }

    // Asks for the description afresh on each call, so the rename slots need do no more than call
    // it again.
    void showDevice()
    {
        label->setText(device ? device->description(quelt_common_qt::defaultMaxDescLength)
                              : quelt_common_qt::NoneString);
    }
};

} // namespace

struct windStatusConfigWidget_t::private_t {
    QLabel *locationLabel = nullptr;
    QComboBox *acrossLocationCombo = nullptr;
    QComboBox *alongLocationCombo = nullptr;
    QLabel *statsPeriodLabel = nullptr;
    QLineEdit *statsPeriodLineEdit = nullptr;
    deviceRow_t heading;
    deviceRow_t speed;
    // Not owned. Null until init has run, in which case watch finds no device for either row.
    quelt_common_qt::remoteController_t *controller = nullptr;

    // Follows the device of the port for its name and its end.
    template <typename Update, typename Destroyed>
    void watch(windStatusConfigWidget_t *owner, deviceRow_t &row, quint8 portId, Update update,
               Destroyed destroyed)
    {
        remoteDevice_t *device = controller ? controller->device(portId) : nullptr;
        // Both rows may name the same device, so only this row's two slots are disconnected;
        // dropping every connection to the owner would silence the other row too. A row must be
        // given the same pair of slots on each call, or its old connections would remain.
        if (row.device) {
            QObject::disconnect(row.device, &QObject::destroyed, owner, destroyed);
            QObject::disconnect(row.device, &remoteDevice_t::customNameChanged, owner, update);
        }
        row.device = device;
        // As the old connections went first, setting the same device again leaves one connection
        // per signal and not two.
        if (device) {
            QObject::connect(device, &QObject::destroyed, owner, destroyed);
            QObject::connect(device, &remoteDevice_t::customNameChanged, owner, update);
        }
        row.showDevice();
        // The selector gets the port number even when no device was found there; the label then
        // shows none.
        row.selector->selectDevice(portId);
    }
};

// Lays out five columns: titles on the left, the value in force in column 2 and the editors in
// columns 3 and 4. The selectors have no controller until init.
windStatusConfigWidget_t::windStatusConfigWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(501, 228);
    setWindowTitle(translated("Form"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new QGroupBox(translated("Wind Status Display Configuration"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(group);
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));

    grid->addWidget(makeTitle("label_6", "Wind Sensor Location:", group), 0, 0, 1, 2);
    d->locationLabel = makeValueLabel(QStringLiteral("locationLabel"), group);
    grid->addWidget(d->locationLabel, 0, 2);
    d->acrossLocationCombo = makeLocationCombo(
        "acrossLocationCombo", {windStatusConfig_t::port, windStatusConfig_t::starboard}, group);
    grid->addWidget(d->acrossLocationCombo, 0, 3);
    d->alongLocationCombo =
        makeLocationCombo("alongLocationCombo", {windStatusConfig_t::bow, windStatusConfig_t::stern}, group);
    grid->addWidget(d->alongLocationCombo, 0, 4);

    grid->addWidget(makeTitle("label_5", "Statistics Period (seconds):", group), 2, 0, 1, 2);
    d->statsPeriodLabel = makeValueLabel(QStringLiteral("statsPeriodLabel"), group);
    grid->addWidget(d->statsPeriodLabel, 2, 2);
    d->statsPeriodLineEdit = new QLineEdit(group);
    d->statsPeriodLineEdit->setObjectName(QStringLiteral("statsPeriodLineEdit"));
    // The mask admits digits only, so neither a sign nor a unit can be typed. Ten digits also
    // allow numbers above 4294967295, which getConfig has to deal with.
    d->statsPeriodLineEdit->setInputMask(QString::fromLatin1(StatsPeriodMask));
    d->statsPeriodLineEdit->setText(QStringLiteral("000"));
    // The number typed is the number held, as in the number entries.
    maskedNumberTyping_t::attachToMask(d->statsPeriodLineEdit);
    d->statsPeriodLineEdit->setProperty("keypadType", QStringLiteral("numeric"));
    d->statsPeriodLineEdit->setProperty("keypadPrompt", translated("Statistics Period (seconds)"));
    grid->addWidget(d->statsPeriodLineEdit, 2, 3, 1, 2);

    grid->addWidget(makeSeparatorLine(group), 3, 0, 1, 5);
    grid->addWidget(makeTitle("label_2", "For processing apparent wind data to true wind:", group), 4, 0, 1,
                    5);

    d->heading.build(grid, 5, "label_3", "Heading Device:", "headingDeviceLabel", "headingSelector", group);
    d->speed.build(grid, 6, "label_4", "Speed Device:", "speedDeviceLabel", "speedSelector", group);

    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from start to end; in another order a later call could undo an earlier link.
    setTabOrder(d->acrossLocationCombo, d->alongLocationCombo);
    setTabOrder(d->alongLocationCombo, d->statsPeriodLineEdit);
    setTabOrder(d->statsPeriodLineEdit, d->heading.selector);
    setTabOrder(d->heading.selector, d->speed.selector);
}

// Defined here, where private_t is complete, because unique_ptr needs the full type to delete it.
windStatusConfigWidget_t::~windStatusConfigWidget_t() = default;

// Does not refresh the labels: devices of a config set earlier are not looked up again.
void windStatusConfigWidget_t::init(quelt_common_qt::remoteController_t *controller)
{
    d->controller = controller;
    d->heading.selector->init(controller);
    d->heading.selector->setRequiredCapabilities(HeadingCapability, true);
    d->speed.selector->init(controller);
    d->speed.selector->setRequiredCapabilities(SpeedCapability, true);
}

// May be called repeatedly. Each call moves the device watch to the ports of the new config and
// overwrites whatever was entered in the editors.
void windStatusConfigWidget_t::setConfig(const windStatusConfig_t &cfg)
{
    d->watch(this, d->heading, cfg.headingPortId, &windStatusConfigWidget_t::updateHeadingDeviceLabel,
             &windStatusConfigWidget_t::noticeHeadingDeviceDestroyed);
    d->watch(this, d->speed, cfg.speedPortId, &windStatusConfigWidget_t::updateSpeedDeviceLabel,
             &windStatusConfigWidget_t::noticeSpeedDeviceDestroyed);

    d->statsPeriodLabel->setText(QString::number(cfg.statsPeriod));
    d->statsPeriodLineEdit->setText(
        QStringLiteral("%1").arg(cfg.statsPeriod, StatsPeriodMinDigits, 10, QLatin1Char('0')));

    d->locationLabel->setText(quelt_common_qt::toString(cfg.acrossLocation) + QStringLiteral(", ") +
                              quelt_common_qt::toString(cfg.alongLocation));
    // findData gives -1 for a value the combo lacks, such as bow in the across combo. The combo
    // then has no current item, and getConfig leaves that field as it was passed in.
    d->acrossLocationCombo->setCurrentIndex(d->acrossLocationCombo->findData(int(cfg.acrossLocation)));
    d->alongLocationCombo->setCurrentIndex(d->alongLocationCombo->findData(int(cfg.alongLocation)));
}

// Writes the two ports, the period and the two locations. Anything else in cfg keeps the caller's
// value, so it is best passed in as a copy of the settings in force.
void windStatusConfigWidget_t::getConfig(windStatusConfig_t &cfg) const
{
    cfg.headingPortId = quint8(d->heading.selector->selectedDevice());
    cfg.speedPortId = quint8(d->speed.selector->selectedDevice());

    bool ok = false;
    // Read in base ten, so the zero fill does no harm: 060 is 60. A number beyond 32 bits, such as
    // 9999999999, makes the conversion fail and ends in the default, just as an empty field does.
    const quint32 period = d->statsPeriodLineEdit->text().trimmed().toUInt(&ok, 10);
    cfg.statsPeriod = ok && period > 0 ? period : DefaultStatsPeriod;

    currentLocation(d->acrossLocationCombo, cfg.acrossLocation);
    currentLocation(d->alongLocationCombo, cfg.alongLocation);
}

void windStatusConfigWidget_t::updateHeadingDeviceLabel()
{
    d->heading.showDevice();
}

void windStatusConfigWidget_t::noticeHeadingDeviceDestroyed()
{
    // Cleared before the label is rewritten: destroyed is emitted from the QObject destructor,
    // when the device's own part is already gone and its description can no longer be asked for.
    d->heading.device = nullptr;
    d->heading.showDevice();
}

void windStatusConfigWidget_t::updateSpeedDeviceLabel()
{
    d->speed.showDevice();
}

// When one device serves both rows, this slot and the heading's both run, each clearing its own
// pointer.
void windStatusConfigWidget_t::noticeSpeedDeviceDestroyed()
{
    d->speed.device = nullptr;
    d->speed.showDevice();
}

windStatusConfigDialog_t::windStatusConfigDialog_t(quelt_common_qt::remoteController_t *controller,
                                                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(DialogContext));
    resize(400, 366);
    setWindowTitle(QCoreApplication::translate(DialogContext, "Wind Sensor Status Settings"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_configWidget = new windStatusConfigWidget_t(this);
    // Replaces the object name that the form's constructor gave itself.
    m_configWidget->setObjectName(QStringLiteral("configWidget"));
    outer->addWidget(m_configWidget);
    // Takes up spare height between the form and the buttons when the dialog is enlarged.
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonsGroup = new QGroupBox(this);
    buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
    auto *buttonsLayout = new QVBoxLayout(buttonsGroup);
    buttonsLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, buttonsGroup);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonsLayout->addWidget(buttonBox);
    outer->addWidget(buttonsGroup);

    // Both buttons only end the dialog with a result code; no setting is read or stored here.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Done in the constructor, so that the owner can call setConfig as soon as the dialog exists.
    m_configWidget->init(controller);
}

windStatusConfigDialog_t::~windStatusConfigDialog_t() = default;

// The form is a child of the dialog, so the pointer is valid only as long as the dialog lives.
windStatusConfigWidget_t *windStatusConfigDialog_t::configWidget() const
{
    return m_configWidget;
}

} // namespace quelt_common_qt_gui
