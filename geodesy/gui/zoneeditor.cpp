#include "geodesy/gui/zoneeditor.h"

#include "geodesy/config/zoneconfig.h"
#include "geodesy/gui/formhelpers.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/ui-plugin/zoneui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace zorvgeodesy {
namespace gui {

namespace {

const char *const Context = "zoneEditor";

} // namespace

struct zoneEditor_t::private_t {
    QLineEdit *nameEdit = nullptr;
    QComboBox *typeComboBox = nullptr;
    QVBoxLayout *editorLayout = nullptr;
    // Cleared by Qt whenever the editor is deleted.
    QPointer<zoneUI_t> editor;

    void build(QWidget *form);
};

void zoneEditor_t::private_t::build(QWidget *form)
{
    form->setObjectName(QString::fromLatin1(Context));
    form->setWindowTitle(QCoreApplication::translate(Context, "Form"));
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);

    nameEdit = new QLineEdit(form);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    addLabelledRow(grid, 0, Context, "label_2", "Name", nameEdit);
    typeComboBox = new QComboBox(form);
    typeComboBox->setObjectName(QStringLiteral("typeComboBox"));
    addLabelledRow(grid, 1, Context, "label", "Zone Type", typeComboBox);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 2);
    editorLayout = addEditorFrame(grid, "uiFrame", 3);
}

zoneEditor_t::zoneEditor_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    d->build(this);
    connect(d->typeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &zoneEditor_t::updateZoneUI);
    connect(d->nameEdit, &QLineEdit::textChanged, this, &zoneEditor_t::zoneChanged);

    // The first type added becomes current and gets its editor.
    for (const std::string &type : factory::supportedZoneTypes())
        addItemOnce(d->typeComboBox, factory::zoneName(type), type);
}

zoneEditor_t::~zoneEditor_t() = default;

void zoneEditor_t::updateZoneUI(int index)
{
    if (d->editor) {
        retireHostedEditor(d->editor, d->editorLayout, this);
        d->editor = nullptr;
    }
    if (index == -1)
        return;

    zoneUI_t *created = factory::createZoneUI(idAt(d->typeComboBox, index));
    d->editor = created;
    emit zoneChanged();
    // A receiver of the signal may already have chosen another type.
    if (!created || d->editor != created)
        return;
    connect(created, SIGNAL(configChanged()), this, SIGNAL(zoneChanged()));
    d->editorLayout->addWidget(created);
}

bool zoneEditor_t::isValid() const
{
    return d->editor && d->editor->isValid();
}

void zoneEditor_t::setConfig(const zoneConfig_t &config)
{
    d->nameEdit->setText(QString::fromStdString(config.name()));
    d->typeComboBox->setCurrentIndex(indexOfId(d->typeComboBox, config.type()));
    if (d->editor)
        d->editor->setConfig(config);
}

zone_t zoneEditor_t::zone() const
{
    if (!isValid())
        return zone_t();
    const QSharedPointer<zoneConfig_t> edited = d->editor->config();
    if (!edited)
        return zone_t();
    const std::unique_ptr<zoneConfig_t> config(edited->clone());
    config->setName(d->nameEdit->text().toStdString());
    return zone_t(*config);
}

} // namespace gui
} // namespace zorvgeodesy
