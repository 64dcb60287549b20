/*
 * Builds a form with a name field, a type box and a frame for the parameter editor that a plug-in
 * supplies. A change of the type box runs updateZoneUI(), which swaps the hosted editor; changes
 * of the name, the type or the editor's values end in zoneChanged(). setConfig() fills the form
 * from a configuration, and zone() goes the other way, joining the editor's configuration with the
 * typed name.
 */
#include "geodesy/gui/zoneeditor.h"

#include "geodesy/config/zoneconfig.h"
#include "geodesy/gui/editorslot.h"
#include "geodesy/gui/formhelpers.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/ui-plugin/zoneui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace zorvgeodesy
{
namespace gui
{

namespace
{

const char *const Context = "zoneEditor";

} // namespace

struct zoneEditor_t::private_t {
    QLineEdit *nameEdit = nullptr;
    QComboBox *typeComboBox = nullptr;
    std::unique_ptr<editorSlot_t<zoneUI_t>> slot;

    // Needs build() to have run, since the slot is null before; the result is null while no editor
    // is hosted.
    zoneUI_t *editor() const { return slot->editor(); }

    void build(QWidget *form);
};

void zoneEditor_t::private_t::build(QWidget *form)
{
    QGridLayout *grid = newFormGrid(form, Context);
    grid->setContentsMargins(0, 0, 0, 0);

    nameEdit = newNamedWidget<QLineEdit>(form, "nameEdit");
    addLabelledRow(grid, 0, Context, "label_2", "Name", nameEdit);
    typeComboBox = newNamedWidget<QComboBox>(form, "typeComboBox");
    addLabelledRow(grid, 1, Context, "label", "Zone Type", typeComboBox);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 2);
    slot.reset(new editorSlot_t<zoneUI_t>(addEditorFrame(grid, "uiFrame", 3), form));
}

zoneEditor_t::zoneEditor_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    d->build(this);
    // Connected before the types are added: the first one added changes the index from -1 to 0,
    // and that signal must reach updateZoneUI().
    connect(d->typeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &zoneEditor_t::updateZoneUI);
    connect(d->nameEdit, &QLineEdit::textChanged, this, &zoneEditor_t::zoneChanged);

    // The first type added becomes current and gets its editor.
    for (const std::string &type : factory::supportedZoneTypes())
        addItemOnce(d->typeComboBox, factory::zoneName(type), type);
}

zoneEditor_t::~zoneEditor_t() = default;

void zoneEditor_t::updateZoneUI(int index)
{
    d->slot->clear();
    if (index == -1)
        return;
    d->slot->show(
        factory::createZoneUI(idAt(d->typeComboBox, index)), [this] { emit zoneChanged(); },
        SIGNAL(configChanged()), SIGNAL(zoneChanged()));
}

bool zoneEditor_t::isValid() const
{
    return d->editor() && d->editor()->isValid();
}

void zoneEditor_t::setConfig(const zoneConfig_t &config)
{
    d->nameEdit->setText(QString::fromStdString(config.name()));
    // The type comes before the values: the change of index replaces the editor within this call,
    // so the editor filled below is the one of the new type.
    d->typeComboBox->setCurrentIndex(indexOfId(d->typeComboBox, config.type()));
    if (d->editor())
        d->editor()->setConfig(config);
}

zone_t zoneEditor_t::zone() const
{
    if (!isValid())
        return zone_t();
    const QSharedPointer<zoneConfig_t> edited = d->editor()->config();
    if (!edited)
        return zone_t();
    // The name goes into a copy, so the configuration handed out by the editor keeps its own.
    const std::unique_ptr<zoneConfig_t> config(edited->clone());
    config->setName(d->nameEdit->text().toStdString());
    return zone_t(*config);
}

} // namespace gui
} // namespace zorvgeodesy
