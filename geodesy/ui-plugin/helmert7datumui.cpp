/*
 * Edits a static Helmert shift by putting the seven shared helmertFields_t rows into a form
 * layout. setConfig() copies a configuration into the fields and config() builds a new one from
 * them; unit conversion happens inside the fields, so both deal in configuration units.
 */
#include "geodesy/ui-plugin/helmert7datumui.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/ui-plugin/helmertfields.h"

#include <QCoreApplication>
#include <QFormLayout>

namespace zorvgeodesy
{
namespace gui
{

namespace
{
const char *const FormName = "helmert7DatumEditor";
}

struct helmert7DatumUI_t::form_t {
    QFormLayout *layout;
    helmertFields_t fields;

    explicit form_t(QWidget *editor) : layout(new QFormLayout(editor)), fields(editor, FormName)
    {
        layout->setObjectName(QStringLiteral("formLayout"));
        layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        fields.addRowsTo(layout);
    }
};

helmert7DatumUI_t::helmert7DatumUI_t() : datumUI_t(nullptr)
{
    setObjectName(QString::fromLatin1(FormName));
    ui = std::make_unique<form_t>(this);
    setWindowTitle(QCoreApplication::translate(FormName, "Custom Datum Editor"));
}

helmert7DatumUI_t::~helmert7DatumUI_t() = default;

void helmert7DatumUI_t::setConfig(const datumConfig_t &config)
{
    // The cast comes before setValues() runs, so a configuration of another class throws while the
    // fields are still as they were.
    ui->fields.setValues(helmertValuesOf(dynamic_cast<const helmert7Config_t &>(config)));
}

QSharedPointer<datumConfig_t> helmert7DatumUI_t::config() const
{
    auto config = QSharedPointer<helmert7Config_t>::create();
    setHelmertValues(*config, ui->fields.values());
    return config;
}

bool helmert7DatumUI_t::isValid() const
{
    return true;
}

} // namespace gui
} // namespace zorvgeodesy
