/*
 * Builds the ready-made quality panels and drives their indicators. Each constructor creates the
 * indicators as children of the panel, places them in a layout, and registers them with
 * setIndicators; the shared base then clears or updates them by walking that list. Layout order
 * and list order are separate: the first decides where an indicator appears, the second which one
 * is offered the process-wide alert first. An indicator that is placed but not registered would
 * show up yet never be updated.
 */
#include "monitor-gui/quality/qualitypanels.h"

#include "devicelink/helpers/constants.h"
#include "monitor-gui/quality/valueindicators.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

namespace
{

// A title label in bold, centred, with the style-sheet hook of panel titles.
QLabel *makeTitleLabel(const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    // The label's font is changed as a copy and set back, because font() returns a constant
    // reference. Setting the weight explicitly keeps the title bold even though the grid panels
    // set a normal weight for their children.
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Set while the label is being built, because Qt does not restyle a widget when a property
    // used by a style sheet changes later.
    label->setProperty("labelType", QStringLiteral("qualityDisplayTitle"));
    return label;
}

// An indicator named after its class without the "_t".
template <typename Indicator> Indicator *makeIndicator(const char *objectName, QWidget *parent)
{
    auto *indicator = new Indicator(parent);
    indicator->setObjectName(QString::fromLatin1(objectName));
    return indicator;
}

// The frame of a panel: its name (unless the caller gave one), size,
// window title (translated, then once more as the fixed text) and title
// label.
void setUpPanel(QWidget *panel, const char *context, QSize size, const char *windowTitle, QLabel *title,
                const char *titleText)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QString::fromLatin1(context));
    // Only an initial size; a layout that holds the panel may still change it.
    panel->resize(size);
    panel->setWindowTitle(QCoreApplication::translate(context, windowTitle));
    title->setText(QCoreApplication::translate(context, titleText));
    panel->setWindowTitle(QString::fromLatin1(windowTitle));
}

// The standard and the tamsel panel: normal weight, a grid with the title
// across both columns.
QGridLayout *setUpGridPanel(QWidget *panel, const char *context)
{
    // Children without a weight of their own inherit this one from the panel.
    QFont font = panel->font();
    font.setWeight(QFont::Normal);
    panel->setFont(font);
    auto *grid = new QGridLayout(panel);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel *title = makeTitleLabel("qualityPanelTitleLabel", panel);
    // The title takes row 0 across two columns, so callers place indicators from row 1 on.
    grid->addWidget(title, 0, 0, 1, 2);
    setUpPanel(panel, context, QSize(205, 450), "Quality Panel", title, "Quality Panel");
    return grid;
}

// The grid of the standard and the tamsel panel, whose update order
// differs from the order of their places.
struct gridIndicators_t {
    freqIndicator_t *freq;
    fixTypeIndicator_t *fixType;
    diffTypeIndicator_t *diffType;
    diffAgeIndicator_t *diffAge;
    ftestIndicator_t *ftest;
    figureOfMeritIndicator_t *figureOfMerit;
    numSatsIndicator_t *numSats;
    hdopIndicator_t *hdop;
    vdopIndicator_t *vdop;
    pdopIndicator_t *pdop;
};

// The entries fill the struct by position, so they must follow the order of its members.
gridIndicators_t makeGridIndicators(QWidget *parent)
{
    return gridIndicators_t{
        makeIndicator<freqIndicator_t>("freqIndicator", parent),
        makeIndicator<fixTypeIndicator_t>("fixTypeIndicator", parent),
        makeIndicator<diffTypeIndicator_t>("diffTypeIndicator", parent),
        makeIndicator<diffAgeIndicator_t>("diffAgeIndicator", parent),
        makeIndicator<ftestIndicator_t>("ftestIndicator", parent),
        makeIndicator<figureOfMeritIndicator_t>("figureOfMeritIndicator", parent),
        makeIndicator<numSatsIndicator_t>("numSatsIndicator", parent),
        makeIndicator<hdopIndicator_t>("hdopIndicator", parent),
        makeIndicator<vdopIndicator_t>("vdopIndicator", parent),
        makeIndicator<pdopIndicator_t>("pdopIndicator", parent),
    };
}

// Places the nine indicators that sit in the same cell on both grid panels. The hdop indicator is
// left out because its cell differs: row 6 on the standard panel, row 4 on the tamsel one. Cell
// (4, 1) is left free for the caller.
void placeCommonRows(QGridLayout *grid, const gridIndicators_t &g)
{
    grid->addWidget(g.freq, 1, 0);
    grid->addWidget(g.fixType, 1, 1);
    grid->addWidget(g.diffType, 2, 0);
    grid->addWidget(g.diffAge, 2, 1);
    grid->addWidget(g.ftest, 3, 0);
    grid->addWidget(g.figureOfMerit, 3, 1);
    grid->addWidget(g.numSats, 4, 0);
    grid->addWidget(g.vdop, 5, 0);
    grid->addWidget(g.pdop, 5, 1);
}

} // namespace

indicatorPanel_t::indicatorPanel_t(QWidget *parent) : qualityDisplayWidget_t(parent) {}

indicatorPanel_t::~indicatorPanel_t() = default;

void indicatorPanel_t::clear()
{
    for (qualityIndicator_t *indicator : m_indicators)
        indicator->clear(quelt_common_qt::NoDataString);
}

void indicatorPanel_t::update(double now, quelt_common_qt::remoteDevice_t *device)
{
    // The indicators need a device.
    if (!device) {
        // Clearing sets each indicator to the class none, so one that holds the shared alert gives
        // it up when sound is enabled, and another title can take it.
        clear();
        return;
    }
    for (qualityIndicator_t *indicator : m_indicators)
        indicator->update(now, device);
}

// Replaces the whole list. The pointers are not owned by it; the indicators belong to the panel as
// Qt children.
void indicatorPanel_t::setIndicators(const QList<qualityIndicator_t *> &indicators)
{
    m_indicators = indicators;
}

const QList<qualityIndicator_t *> &indicatorPanel_t::indicators() const
{
    return m_indicators;
}

qualityPanel_t::qualityPanel_t(QWidget *parent) : indicatorPanel_t(parent)
{
    QGridLayout *grid = setUpGridPanel(this, "qualityPanel");
    grid->setContentsMargins(0, 0, 0, 0);
    const gridIndicators_t g = makeGridIndicators(this);
    auto *corrSatSnr = makeIndicator<corrSatSnrIndicator_t>("corrSatSnrIndicator", this);
    auto *corrNet = makeIndicator<corrNetIndicator_t>("corrNetIndicator", this);
    placeCommonRows(grid, g);
    grid->addWidget(corrSatSnr, 4, 1);
    grid->addWidget(corrNet, 6, 0);
    grid->addWidget(g.hdop, 6, 1);
    // Rows 1 to 6 share spare height equally, while the title row keeps stretch 0 and stays at its
    // natural height.
    for (int row = 1; row <= 6; ++row)
        grid->setRowStretch(row, 1);

    // This order reads the grid row by row, left to right. If numSats and hdop turn bad in the
    // same pass and no title holds the alert, numSats gets it.
    setIndicators({g.freq, g.fixType, g.diffType, g.diffAge, g.ftest, g.figureOfMerit, g.numSats, corrSatSnr,
                   g.vdop, g.pdop, corrNet, g.hdop});
}

qualityPanel_t::~qualityPanel_t() = default;

tamselQualityPanel_t::tamselQualityPanel_t(QWidget *parent) : indicatorPanel_t(parent)
{
    QGridLayout *grid = setUpGridPanel(this, "tamselQualityPanel");
    const gridIndicators_t g = makeGridIndicators(this);
    placeCommonRows(grid, g);
    grid->addWidget(g.hdop, 4, 1);

    // Here hdop comes last although it sits in row 4, above vdop and pdop. If vdop and hdop turn
    // bad in the same pass with the alert free, vdop takes it.
    setIndicators({g.freq, g.fixType, g.diffType, g.diffAge, g.ftest, g.figureOfMerit, g.numSats, g.vdop,
                   g.pdop, g.hdop});
}

tamselQualityPanel_t::~tamselQualityPanel_t() = default;

attitudeQualityDisplayWidget_t::attitudeQualityDisplayWidget_t(QWidget *parent) : indicatorPanel_t(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *title = makeTitleLabel("titleLabel", this);
    auto *pitch = makeIndicator<pitchIndicator_t>("pitchIndicator", this);
    auto *roll = makeIndicator<rollIndicator_t>("rollIndicator", this);
    auto *heave = makeIndicator<heaveIndicator_t>("heaveIndicator", this);
    layout->addWidget(title);
    layout->addWidget(pitch);
    layout->addWidget(roll);
    layout->addWidget(heave);
    // Layout item 0 is the title, so items 1 to 3 are the indicators. This must follow the
    // addWidget calls, as setStretch has no effect on an index that does not exist yet.
    for (int item = 1; item <= 3; ++item)
        layout->setStretch(item, 1);

    setUpPanel(this, "attitudeQualityDisplayWidget", QSize(215, 363), "Attitude Quality Panel", title,
               "Attitude Data");

    // If roll and pitch turn bad in the same pass with the alert free, roll sounds.
    setIndicators({roll, pitch, heave});
}

attitudeQualityDisplayWidget_t::~attitudeQualityDisplayWidget_t() = default;

} // namespace quelt_common_qt_gui
