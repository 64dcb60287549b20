/*
 * Lets the user choose a correction satellite from a combo of the defined ones plus a last
 * "Custom" entry, whose id and frequency are typed below it. Two states are kept apart: the
 * device's satellite, stored as an id and shown in the label at the top, and the choice in the
 * combo, which getSelectedSat() reads. Entry positions change when corrSatsUpdated rebuilds the
 * list, so a satellite is remembered by id and looked up again with entryOf().
 */
#include "monitor-gui/displays/device/corrsatselectwidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/satellites/corrsat.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <vector>

namespace quelt_common_qt_gui
{

using quelt_common_qt::corrSatSet_t;
using quelt_common_qt::plvCorrSat_t;

namespace
{

// Each satellite entry carries its id, frequency and user-defined flag under these roles, so a
// choice is read from the combo without another look at the definitions.
const int IdRole = Qt::UserRole;
const int FrequencyRole = Qt::UserRole + 1;
const int UserDefinedRole = Qt::UserRole + 2;

// The fields speak MHz, the interface kHz.
const double KilohertzPerMegahertz = 1000.0;

QLabel *makeLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel *makeBoldLabel(const char *name, QWidget *parent)
{
    QLabel *label = makeLabel(name, quelt_common_qt::NoDataString, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit *makeNumberEdit(const char *name, const char *mask, const char *text, const char *prompt,
                          QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QString::fromLatin1(mask));
    edit->setText(QString::fromLatin1(text));
    // The number typed is the number held, as in the number entries.
    maskedNumberTyping_t::attachToMask(edit);
    // Read by the on-screen keypad of touch panels.
    edit->setProperty("keypadType", QStringLiteral("numeric"));
    edit->setProperty("keypadPrompt", QString::fromLatin1(prompt));
    return edit;
}

} // namespace

struct corrSatSelectWidget_t::private_t {
    QLabel *currentSelectionLabel = nullptr;
    QComboBox *satCombo = nullptr;
    QWidget *customSatInfoWidget = nullptr;
    QLabel *customIdLabel = nullptr;
    QLineEdit *customIdLineEdit = nullptr;
    QLabel *customFreqLabel = nullptr;
    QLineEdit *customFreqLineEdit = nullptr;

    // Position of "Custom", which is the last entry; -1 until buildSatList() has finished filling
    // the combo.
    int customIndex = -1;
    // Id last given to setSelectedSat(); 0 without a matching definition is shown as no satellite.
    unsigned int selectedId = 0;
    bool selectionSet = false;

    // The entry of a defined satellite with the id, or -1.
    int entryOf(unsigned int id) const
    {
        // Stopping before customIndex keeps "Custom" out: it has no id data, which reads as 0 and
        // would match a search for id 0. With customIndex at -1 nothing is searched, and of
        // duplicate ids the first entry wins.
        for (int i = 0; i < customIndex; ++i) {
            if (satCombo->itemData(i, IdRole).toUInt() == id)
                return i;
        }
        return -1;
    }
    // The test for a negative customIndex matters while the combo is empty, when both positions
    // are -1 and would compare equal.
    bool customCurrent() const { return customIndex >= 0 && satCombo->currentIndex() == customIndex; }
};

corrSatSelectWidget_t::corrSatSelectWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("corrSatSelectWidget"));
    resize(654, 113);
    setWindowTitle(QStringLiteral("Corrections Satellite Selection"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    auto *currentSelectionWidget = new QWidget(this);
    currentSelectionWidget->setObjectName(QStringLiteral("currentSelectionWidget"));
    auto *currentLayout = new QHBoxLayout(currentSelectionWidget);
    currentLayout->setContentsMargins(0, 0, 0, 0);
    currentLayout->addWidget(makeLabel("currentSelectionTitleLabel", QStringLiteral("Current Selection:"),
                                       currentSelectionWidget));
    currentLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->currentSelectionLabel = makeBoldLabel("currentSelectionLabel", currentSelectionWidget);
    d->currentSelectionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currentLayout->addWidget(d->currentSelectionLabel);
    currentLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(currentSelectionWidget);

    d->satCombo = new QComboBox(this);
    d->satCombo->setObjectName(QStringLiteral("satCombo"));
    layout->addWidget(d->satCombo);

    d->customSatInfoWidget = new QWidget(this);
    d->customSatInfoWidget->setObjectName(QStringLiteral("customSatInfoWidget"));
    auto *grid = new QGridLayout(d->customSatInfoWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    QWidget *info = d->customSatInfoWidget;
    d->customIdLabel = makeBoldLabel("customIdLabel", info);
    d->customIdLineEdit =
        makeNumberEdit("customIdLineEdit", "999; ", "000", "User-Defined Satellite ID", info);
    grid->addWidget(makeLabel("customIdTitleLabel", QStringLiteral("ID:"), info), 0, 0);
    grid->addWidget(d->customIdLabel, 0, 1);
    grid->addWidget(d->customIdLineEdit, 0, 2);
    d->customFreqLabel = makeBoldLabel("customFreqLabel", info);
    d->customFreqLineEdit = makeNumberEdit("customFreqLineEdit", "9999.9999; ", "0000.0000",
                                           "User-Defined Satellite Frequency", info);
    grid->addWidget(makeLabel("customFreqTitleLabel", QStringLiteral("Frequency (MHz):"), info), 1, 0);
    grid->addWidget(d->customFreqLabel, 1, 1);
    grid->addWidget(d->customFreqLineEdit, 1, 2);
    layout->addWidget(d->customSatInfoWidget);

    connect(d->satCombo, &QComboBox::currentIndexChanged, this, &corrSatSelectWidget_t::updateCustomState);
    connect(&corrSatSet_t::instance(), &corrSatSet_t::corrSatsUpdated, this,
            &corrSatSelectWidget_t::updateSatList);
    // The index signal is already connected and fires for the first entry added, before
    // customIndex is set. With no definitions "Custom" is that entry, so the explicit call
    // afterwards is what enables the fields.
    buildSatList();
    updateCustomState();
}

corrSatSelectWidget_t::~corrSatSelectWidget_t() = default;

void corrSatSelectWidget_t::setSelectedSat(unsigned int id)
{
    d->selectedId = id;
    showSelectedSat();
    // Later reports change the label alone, so a choice the user has not sent yet stays in the
    // combo. The flag is set first because reset() returns at once without it.
    if (!d->selectionSet) {
        d->selectionSet = true;
        reset();
    }
}

// On false the three outputs are left as they were. Custom input is converted, e.g. 1545.5 MHz to
// 1545500 kHz, while a listed satellite's frequency is returned as stored.
bool corrSatSelectWidget_t::getSelectedSat(unsigned int &id, double &frequency, bool &userDefined) const
{
    const int index = d->satCombo->currentIndex();
    if (index < 0)
        return false;
    if (index == d->customIndex) {
        // A field the user left part-empty reads as nothing rather than 0.
        bool idOk = false;
        bool frequencyOk = false;
        const unsigned int customId = d->customIdLineEdit->text().trimmed().toUInt(&idOk, 10);
        const double customMhz = d->customFreqLineEdit->text().trimmed().toDouble(&frequencyOk);
        if (!idOk || !frequencyOk)
            return false;
        id = customId;
        frequency = customMhz * KilohertzPerMegahertz;
        userDefined = true;
        return true;
    }
    id = d->satCombo->itemData(index, IdRole).toUInt();
    frequency = d->satCombo->itemData(index, FrequencyRole).toDouble();
    userDefined = d->satCombo->itemData(index, UserDefinedRole).toBool();
    return true;
}

void corrSatSelectWidget_t::reset()
{
    if (!d->selectionSet)
        return;
    // A defined id selects its entry, an undefined one such as 7 selects "Custom", and an
    // undefined 0 leaves the combo where it is.
    const int index = d->entryOf(d->selectedId);
    if (index >= 0)
        d->satCombo->setCurrentIndex(index);
    else if (d->selectedId != 0)
        d->satCombo->setCurrentIndex(d->customIndex);
}

bool corrSatSelectWidget_t::isCustomSelected() const
{
    return d->customCurrent();
}

// The fields are padded with zeros to the width of their masks: id 7 becomes 007 and 975500 kHz
// becomes 0975.5000, while the labels show 7 and 975.5000.
void corrSatSelectWidget_t::setCustomSat(unsigned int id, double frequency)
{
    const double megahertz = frequency / KilohertzPerMegahertz;
    d->customIdLabel->setText(QString::number(id));
    d->customIdLineEdit->setText(QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')));
    d->customFreqLabel->setText(QString::number(megahertz, 'f', 4));
    d->customFreqLineEdit->setText(QStringLiteral("%1").arg(megahertz, 9, 'f', 4, QLatin1Char('0')));
}

// The edit fields keep their text, so a "Custom" choice still reads from them afterwards.
void corrSatSelectWidget_t::clearCustomSat()
{
    d->customIdLabel->setText(quelt_common_qt::NoDataString);
    d->customFreqLabel->setText(quelt_common_qt::NoDataString);
}

void corrSatSelectWidget_t::updateSatList()
{
    // The user's unsent choice survives new definitions as a choice; the
    // device's satellite stays what the device reported.
    const int index = d->satCombo->currentIndex();
    const bool customChosen = d->customCurrent();
    const bool satChosen = index >= 0 && !customChosen;
    // The id has to be read before buildSatList() clears the entries. If id 42 was at position 3
    // and the new definitions put it at 1, entryOf() finds it there; if it is gone, reset() goes
    // back to the device's satellite, once one has been reported.
    const unsigned int chosenId = satChosen ? d->satCombo->itemData(index, IdRole).toUInt() : 0;

    buildSatList();
    if (d->selectionSet)
        showSelectedSat();

    const int chosenEntry = satChosen ? d->entryOf(chosenId) : -1;
    if (customChosen)
        d->satCombo->setCurrentIndex(d->customIndex);
    else if (chosenEntry >= 0)
        d->satCombo->setCurrentIndex(chosenEntry);
    else
        reset();
    // Index signals during the rebuild came while customIndex was still -1, and setting an index
    // that is already current sends none, so the state is brought up to date here.
    updateCustomState();
}

void corrSatSelectWidget_t::updateCustomState()
{
    d->customSatInfoWidget->setEnabled(d->customCurrent());
}

void corrSatSelectWidget_t::buildSatList()
{
    // A copy: the definitions may be reloaded while the combo announces its
    // changes.
    const std::vector<plvCorrSat_t> sats = corrSatSet_t::instance().plvSats();
    // Invalidated before clear(), whose signal runs updateCustomState(). An old value of 0, left
    // from an empty list of definitions, would otherwise match the first satellite added.
    d->customIndex = -1;
    d->satCombo->clear();
    for (const plvCorrSat_t &sat : sats) {
        const int index = d->satCombo->count();
        d->satCombo->addItem(QString::fromStdString(sat.name));
        d->satCombo->setItemData(index, QVariant::fromValue(sat.id), IdRole);
        d->satCombo->setItemData(index, QVariant::fromValue(sat.freq), FrequencyRole);
        d->satCombo->setItemData(index, QVariant::fromValue(sat.userdef), UserDefinedRole);
    }
    d->satCombo->addItem(QStringLiteral("Custom"));
    d->customIndex = d->satCombo->count() - 1;
}

// Looks the id up in the current entries, so it has to run again after a rebuild. For an undefined
// id 120 the label reads "Custom (ID 120)".
void corrSatSelectWidget_t::showSelectedSat()
{
    const int index = d->entryOf(d->selectedId);
    QString text;
    if (index >= 0)
        text = d->satCombo->itemText(index);
    else if (d->selectedId != 0)
        text = QStringLiteral("Custom (ID %1)").arg(d->selectedId);
    else
        text = quelt_common_qt::NoneString;
    d->currentSelectionLabel->setText(text);
}

} // namespace quelt_common_qt_gui
