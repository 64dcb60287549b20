/*
 * Edits a Lambert conformal conic zone whose type decides which rows count: the scale for one
 * standard parallel, two secant latitudes for two. The combo box keeps the lccConfig_t type as
 * item data, and typeChanged() shows or hides rows from it, whether the user or setConfig() made
 * the change. config() and isValid() look at the same item data, so what is written and checked
 * agrees with the chosen type.
 */
#include "geodesy/ui-plugin/lcczoneui.h"

#include "geodesy/config/lccconfig.h"
#include "geodesy/ui-plugin/zonefields.h"

#include "widgets/latloneditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include <iterator>

namespace zorvgeodesy
{
namespace gui
{

namespace
{

const char *const FormName = "lccZoneEditor";

QLabel *newLabel(QWidget *parent, const char *name, const char *text)
{
    auto *label = new QLabel(QCoreApplication::translate(FormName, text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

zorvcommon_qt_gui::latitudeEditor_t *newLatitudeEditor(QWidget *parent, const char *name)
{
    auto *editor = new zorvcommon_qt_gui::latitudeEditor_t(parent);
    editor->setObjectName(QString::fromLatin1(name));
    editor->setFocusPolicy(Qt::TabFocus);
    return editor;
}

} // namespace

struct lccZoneUI_t::form_t {
    QGridLayout *layout;
    QLabel *typeLabel;
    QComboBox *typeEditor;
    zoneFields_t fields;
    QLabel *secantLat1Label;
    zorvcommon_qt_gui::latitudeEditor_t *secantLat1Editor;
    QLabel *secantLat2Label;
    zorvcommon_qt_gui::latitudeEditor_t *secantLat2Editor;

    explicit form_t(QWidget *editor)
        : layout(new QGridLayout(editor)), typeLabel(newLabel(editor, "typeLabel", "Type")),
          typeEditor(new QComboBox(editor)), fields(editor, FormName),
          secantLat1Label(newLabel(editor, "secantLat1Label", "Secant Latitude 1")),
          secantLat1Editor(newLatitudeEditor(editor, "secantLat1Editor")),
          secantLat2Label(newLabel(editor, "secantLat2Label", "Secant Latitude 2")),
          secantLat2Editor(newLatitudeEditor(editor, "secantLat2Editor"))
    {
        layout->setObjectName(QStringLiteral("gridLayout"));
        typeEditor->setObjectName(QStringLiteral("typeEditor"));

        int row = 0;
        zoneFields_t::addRow(layout, row, typeLabel, typeEditor);
        fields.addOriginRows(layout, row);
        fields.addScaleRow(layout, row);
        zoneFields_t::addRow(layout, row, secantLat1Label, secantLat1Editor);
        zoneFields_t::addRow(layout, row, secantLat2Label, secantLat2Editor);

        // setTabOrder() links two widgets at a time, so the loop starts at 1 and joins each editor
        // to the one before it. All eight are chained whatever the type, because Qt passes over
        // hidden widgets when tabbing.
        QWidget *const order[] = {typeEditor,
                                  fields.originLatEditor,
                                  fields.originLonEditor,
                                  fields.falseEastingEditor,
                                  fields.falseNorthingEditor,
                                  fields.scaleEditor,
                                  secantLat1Editor,
                                  secantLat2Editor};
        for (size_t i = 1; i < std::size(order); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    // Flips both kinds of row together, so that either the scale or the two secant latitudes are
    // shown, never both.
    void showSecantRows(bool show) const
    {
        secantLat1Label->setVisible(show);
        secantLat1Editor->setVisible(show);
        secantLat2Label->setVisible(show);
        secantLat2Editor->setVisible(show);
        fields.scaleLabel->setVisible(!show);
        fields.scaleEditor->setVisible(!show);
    }
};

lccZoneUI_t::lccZoneUI_t() : zoneUI_t(nullptr)
{
    setObjectName(QString::fromLatin1(FormName));
    ui = std::make_unique<form_t>(this);

    // The texts are for display only; the type stored as item data is what typeChanged(),
    // currentType() and setConfig() work with.
    ui->typeEditor->addItem(QStringLiteral("1 Standard Parallel"), lccConfig_t::ONE_STANDARD_PARALLEL);
    ui->typeEditor->addItem(QStringLiteral("2 Standard Parallels"), lccConfig_t::TWO_STANDARD_PARALLELS);
    connect(ui->typeEditor, &QComboBox::currentIndexChanged, this, &lccZoneUI_t::typeChanged);
    ui->typeEditor->setCurrentIndex(0);
    ui->fields.showOriginFormatSelectors();
    ui->secantLat1Editor->showFormatSelector(true);
    ui->secantLat2Editor->showFormatSelector(true);
    // The first addItem() already made index 0 current, before the signal was connected, and
    // setting the same index again emits nothing. This direct call is what hides the secant rows
    // at the start.
    typeChanged(0);
}

lccZoneUI_t::~lccZoneUI_t() = default;

void lccZoneUI_t::typeChanged(int index)
{
    // No current item (index -1) reads as one standard parallel.
    switch (ui->typeEditor->itemData(index).toInt()) {
    case lccConfig_t::ONE_STANDARD_PARALLEL:
        ui->showSecantRows(false);
        break;
    case lccConfig_t::TWO_STANDARD_PARALLELS:
        ui->showSecantRows(true);
        break;
    default:
        break;
    }
}

int lccZoneUI_t::currentType() const
{
    return ui->typeEditor->currentData().toInt();
}

void lccZoneUI_t::setConfig(const zoneConfig_t &config)
{
    const auto &lcc = dynamic_cast<const lccConfig_t &>(config);
    const int type = lcc.lccType();
    const int index = ui->typeEditor->findData(type);
    if (index < 0) {
        qCritical("lccZoneUI_t::%s:Invalid or unknown LCC type (%d)",
                  "zorvgeodesy::gui::lccZoneUI_t::setConfig", type);
    }
    // A change of index runs typeChanged() through the signal, so the rows are switched before the
    // values below are filled in; an unchanged index emits nothing and needs no switch. An index
    // of -1 clears the selection.
    ui->typeEditor->setCurrentIndex(index);
    // The origin is shown for every type, even an unknown one, for which neither branch below
    // runs.
    ui->fields.showOrigin(lcc);

    // The hidden rows of the other kind go back to neutral values, so that a
    // later switch of the type does not bring back stale numbers.
    if (type == lccConfig_t::ONE_STANDARD_PARALLEL) {
        ui->fields.scaleEditor->setValue(lcc.scale());
        ui->secantLat1Editor->setValue(0.0);
        ui->secantLat2Editor->setValue(0.0);
    } else if (type == lccConfig_t::TWO_STANDARD_PARALLELS) {
        ui->secantLat1Editor->setValue(lcc.secantLatitude1());
        ui->secantLat2Editor->setValue(lcc.secantLatitude2());
        ui->fields.scaleEditor->setValue(1.0);
    }
}

QSharedPointer<zoneConfig_t> lccZoneUI_t::config() const
{
    auto config = QSharedPointer<lccConfig_t>::create();
    const int type = currentType();
    config->setLccType(static_cast<lccConfig_t::type_t>(type));
    if (type == lccConfig_t::TWO_STANDARD_PARALLELS) {
        double radians = 0.0;
        // value() tells whether it could deliver a latitude; if not, the setter is skipped and the
        // new configuration keeps its default for that one.
        if (ui->secantLat1Editor->value(radians))
            config->setSecantLatitude1(radians);
        if (ui->secantLat2Editor->value(radians))
            config->setSecantLatitude2(radians);
    }
    ui->fields.writeOrigin(*config);
    // For two parallels the scale stays at the new configuration's default, although the hidden
    // field still holds a number.
    if (type == lccConfig_t::ONE_STANDARD_PARALLEL)
        config->setScale(ui->fields.scaleEditor->value());
    return config;
}

bool lccZoneUI_t::isValid() const
{
    double radians = 0.0;
    const bool secantsParse = ui->secantLat1Editor->value(radians) && ui->secantLat2Editor->value(radians);
    // The secant fields count only for two parallels: with one, the first half is true whatever
    // they hold, and the origin alone decides.
    return (currentType() != lccConfig_t::TWO_STANDARD_PARALLELS || secantsParse) &&
           ui->fields.originParses();
}

} // namespace gui
} // namespace zorvgeodesy
