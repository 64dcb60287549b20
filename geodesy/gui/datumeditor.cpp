/*
 * Builds a datum from a name, an ellipsoid and the parameters entered in an editor that depends on
 * the datum type. Choosing a type replaces the hosted editor, and setConfig fills the form from an
 * existing configuration. datum() goes the other way: it takes the editor's configuration and adds
 * the name and ellipsoid from the form. The slot object owns the link to the hosted editor, which
 * can be absent, so code here checks editor() before using it.
 */
#include "geodesy/gui/datumeditor.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/gui/editorslot.h"
#include "geodesy/gui/formhelpers.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/ui-plugin/datumui.h"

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

const char *const Context = "datumEditor";

} // namespace

struct datumEditor_t::private_t {
    QLineEdit *nameEdit = nullptr;
    QComboBox *ellipsoidComboBox = nullptr;
    QComboBox *datumTypeComboBox = nullptr;
    std::unique_ptr<editorSlot_t<datumUI_t>> slot;

    datumUI_t *editor() const { return slot->editor(); }

    void build(QWidget *form);
};

void datumEditor_t::private_t::build(QWidget *form)
{
    QGridLayout *grid = newFormGrid(form, Context);
    grid->setContentsMargins(0, 0, 0, 0);

    nameEdit = newNamedWidget<QLineEdit>(form, "nameEdit");
    addLabelledRow(grid, 0, Context, "label_2", "Name", nameEdit);
    ellipsoidComboBox = newNamedWidget<QComboBox>(form, "ellipsoidComboBox");
    addLabelledRow(grid, 1, Context, "label_8", "Ellipsoid", ellipsoidComboBox);
    datumTypeComboBox = newNamedWidget<QComboBox>(form, "datumTypeComboBox");
    addLabelledRow(grid, 2, Context, "datumTypeLabel", "Datum Type", datumTypeComboBox);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 2);
    // The slot needs the frame made here, so it does not exist until build() has run, and editor()
    // must not be called earlier.
    slot.reset(new editorSlot_t<datumUI_t>(addEditorFrame(grid, "datumUIFrame", 4), form));
}

datumEditor_t::datumEditor_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    d->build(this);
    // Connected before the types are added, because adding the first one is what brings up its
    // editor.
    connect(d->datumTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &datumEditor_t::updateDatumUI);
    connect(d->nameEdit, &QLineEdit::textChanged, this, &datumEditor_t::datumChanged);

    // The first type added becomes current and gets its editor.
    for (const std::string &type : factory::supportedDatumTypes())
        addItemOnce(d->datumTypeComboBox, factory::datumName(type), type);
    const geodesyStore_t *store = geodesyStore_t::instance();
    for (const std::string &id : store->ellipsoidIds())
        addItemOnce(d->ellipsoidComboBox, store->ellipsoidName(id), id);
}

datumEditor_t::~datumEditor_t() = default;

void datumEditor_t::updateDatumUI(int index)
{
    // The old editor goes first, also when no type is selected, so parameters of a former type
    // cannot end up in datum().
    d->slot->clear();
    if (index == -1)
        return;
    d->slot->show(
        factory::createDatumUI(idAt(d->datumTypeComboBox, index)), [this] { emit datumChanged(); },
        SIGNAL(datumChanged()), SIGNAL(datumChanged()));
}

bool datumEditor_t::isValid() const
{
    // The editor is tested for null before it is asked, and a name of spaces alone counts as
    // blank.
    return d->editor() && d->editor()->isValid() && d->ellipsoidComboBox->currentIndex() != -1 &&
           !d->nameEdit->text().trimmed().isEmpty();
}

void datumEditor_t::setConfig(const datumConfig_t &config)
{
    d->nameEdit->setText(QString::fromStdString(config.name()));
    d->ellipsoidComboBox->setCurrentIndex(indexOfId(d->ellipsoidComboBox, config.ellipsoidId()));
    // A change of type runs updateDatumUI before this call returns, so the editor used below is
    // already the one for the new type. If the type is the same, the present editor is kept and
    // refilled.
    d->datumTypeComboBox->setCurrentIndex(indexOfId(d->datumTypeComboBox, config.type()));
    if (d->editor())
        d->editor()->setConfig(config);
}

datum_t datumEditor_t::datum() const
{
    if (!isValid())
        return datum_t();
    const QSharedPointer<datumConfig_t> edited = d->editor()->config();
    if (!edited)
        return datum_t();
    // The editor hands out a shared pointer, so the name and ellipsoid are written to a clone and
    // its own configuration stays as it was. The clone is freed on return, after the datum has
    // been made from it.
    const std::unique_ptr<datumConfig_t> config(edited->clone());
    config->setName(d->nameEdit->text().toStdString());
    config->setEllipsoidId(currentId(d->ellipsoidComboBox));
    return datum_t(*config);
}

} // namespace gui
} // namespace zorvgeodesy
