#include "monitor-gui/quality/qualitypanels.h"

#include "devicelink/constants.h"
#include "monitor-gui/quality/valueindicators.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quelt_common_qt_gui {

namespace {

// A title label in bold, centred, with the style-sheet hook of panel titles.
QLabel* makeTitleLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("labelType", QStringLiteral("qualityDisplayTitle"));
    return label;
}

// An indicator named after its class without the "_t".
template <typename Indicator>
Indicator* makeIndicator(const char* objectName, QWidget* parent)
{
    auto* indicator = new Indicator(parent);
    indicator->setObjectName(QString::fromLatin1(objectName));
    return indicator;
}

void setNormalWeight(QWidget* widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Normal);
    widget->setFont(font);
}

// The grid of the standard and the tamsel panel, whose update order
// differs from the order of their places.
struct gridIndicators_t
{
    freqIndicator_t* freq;
    fixTypeIndicator_t* fixType;
    diffTypeIndicator_t* diffType;
    diffAgeIndicator_t* diffAge;
    ftestIndicator_t* ftest;
    figureOfMeritIndicator_t* figureOfMerit;
    numSatsIndicator_t* numSats;
    hdopIndicator_t* hdop;
    vdopIndicator_t* vdop;
    pdopIndicator_t* pdop;
};

gridIndicators_t makeGridIndicators(QWidget* parent)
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

void placeCommonRows(QGridLayout* grid, const gridIndicators_t& g)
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

indicatorPanel_t::indicatorPanel_t(QWidget* parent)
    : qualityDisplayWidget_t(parent)
{
}

indicatorPanel_t::~indicatorPanel_t() = default;

void indicatorPanel_t::clear()
{
    for (qualityIndicator_t* indicator : m_indicators)
        indicator->clear(quelt_common_qt::NoDataString);
}

void indicatorPanel_t::update(double now, quelt_common_qt::remoteDevice_t* device)
{
    // The indicators need a device.
    if (!device) {
        clear();
        return;
    }
    for (qualityIndicator_t* indicator : m_indicators)
        indicator->update(now, device);
}

void indicatorPanel_t::setIndicators(const QList<qualityIndicator_t*>& indicators)
{
    m_indicators = indicators;
}

const QList<qualityIndicator_t*>& indicatorPanel_t::indicators() const
{
    return m_indicators;
}

qualityPanel_t::qualityPanel_t(QWidget* parent)
    : indicatorPanel_t(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("qualityPanel"));
    resize(205, 450);
    setNormalWeight(this);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    QLabel* title = makeTitleLabel("qualityPanelTitleLabel", this);
    grid->addWidget(title, 0, 0, 1, 2);

    const gridIndicators_t g = makeGridIndicators(this);
    auto* corrSatSnr = makeIndicator<corrSatSnrIndicator_t>("corrSatSnrIndicator", this);
    auto* corrNet = makeIndicator<corrNetIndicator_t>("corrNetIndicator", this);
    placeCommonRows(grid, g);
    grid->addWidget(corrSatSnr, 4, 1);
    grid->addWidget(corrNet, 6, 0);
    grid->addWidget(g.hdop, 6, 1);
    for (int row = 1; row <= 6; ++row)
        grid->setRowStretch(row, 1);

    setWindowTitle(QCoreApplication::translate("qualityPanel", "Quality Panel"));
    title->setText(QCoreApplication::translate("qualityPanel", "Quality Panel"));
    setWindowTitle(QStringLiteral("Quality Panel"));

    setIndicators({g.freq, g.fixType, g.diffType, g.diffAge, g.ftest, g.figureOfMerit, g.numSats,
                    corrSatSnr, g.vdop, g.pdop, corrNet, g.hdop});
}

qualityPanel_t::~qualityPanel_t() = default;

tamselQualityPanel_t::tamselQualityPanel_t(QWidget* parent)
    : indicatorPanel_t(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("tamselQualityPanel"));
    resize(205, 450);
    setNormalWeight(this);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel* title = makeTitleLabel("qualityPanelTitleLabel", this);
    grid->addWidget(title, 0, 0, 1, 2);

    const gridIndicators_t g = makeGridIndicators(this);
    placeCommonRows(grid, g);
    grid->addWidget(g.hdop, 4, 1);

    setWindowTitle(QCoreApplication::translate("tamselQualityPanel", "Quality Panel"));
    title->setText(QCoreApplication::translate("tamselQualityPanel", "Quality Panel"));
    setWindowTitle(QStringLiteral("Quality Panel"));

    setIndicators({g.freq, g.fixType, g.diffType, g.diffAge, g.ftest, g.figureOfMerit, g.numSats,
                    g.vdop, g.pdop, g.hdop});
}

tamselQualityPanel_t::~tamselQualityPanel_t() = default;

attitudeQualityDisplayWidget_t::attitudeQualityDisplayWidget_t(QWidget* parent)
    : indicatorPanel_t(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("attitudeQualityDisplayWidget"));
    resize(215, 363);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* title = makeTitleLabel("titleLabel", this);
    auto* pitch = makeIndicator<pitchIndicator_t>("pitchIndicator", this);
    auto* roll = makeIndicator<rollIndicator_t>("rollIndicator", this);
    auto* heave = makeIndicator<heaveIndicator_t>("heaveIndicator", this);
    layout->addWidget(title);
    layout->addWidget(pitch);
    layout->addWidget(roll);
    layout->addWidget(heave);
    for (int item = 1; item <= 3; ++item)
        layout->setStretch(item, 1);

    setWindowTitle(QCoreApplication::translate("attitudeQualityDisplayWidget", "Attitude Quality Panel"));
    title->setText(QCoreApplication::translate("attitudeQualityDisplayWidget", "Attitude Data"));
    setWindowTitle(QStringLiteral("Attitude Quality Panel"));

    setIndicators({roll, pitch, heave});
}

attitudeQualityDisplayWidget_t::~attitudeQualityDisplayWidget_t() = default;

} // namespace quelt_common_qt_gui
