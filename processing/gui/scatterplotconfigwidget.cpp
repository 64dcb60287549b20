/*
 * Edits two distances of a scatter plot configuration, using metres on both sides of the entries.
 * Setting a configuration stores a copy and fills the entries; validateGraphConfig() carries the
 * entries back into that copy. The getters return the copy, so what the user typed shows there
 * only after validateGraphConfig() has run.
 */
#include "processing/gui/scatterplotconfigwidget.h"

#include "monitor-gui/frame/distanceedit.h"
#include "processing/gui/formsetup.h"

#include <QGridLayout>
#include <QLabel>

namespace corvel
{

using quelt_common_qt_gui::distanceEdit_t;

struct scatterPlotConfigWidget_t::private_t {
    // Holds the whole configuration, so that fields without an entry here, such as the colour,
    // come back unchanged.
    scatterPlotConfig_t config;
    distanceEdit_t *radius = nullptr;
    distanceEdit_t *ringInterval = nullptr;

    // The label and the entry become children of the form, which deletes them; the returned
    // pointer is for access only.
    static distanceEdit_t *addRow(QWidget *form, QGridLayout *grid, int row, const char *labelName,
                                  const char *labelText, const char *entryName)
    {
        grid->addWidget(formSetup::named(new QLabel(formSetup::text(form, labelText), form), labelName), row,
                        0);
        auto *entry = formSetup::named(new distanceEdit_t(form), entryName);
        entry->allowNegative(false);
        grid->addWidget(entry, row, 1);
        return entry;
    }

    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("scatterPlotConfigWidget"));
        form->resize(400, 81);
        form->setWindowTitle(formSetup::text(form, "Form"));
        auto *grid = formSetup::named(new QGridLayout(form), "gridLayout");
        radius = addRow(form, grid, 0, "radiusTitleLabel", "Radius:", "radiusEdit");
        ringInterval = addRow(form, grid, 1, "ringIntervalTitleLabel", "Ring Interval:", "ringIntervalEdit");
    }
};

scatterPlotConfigWidget_t::scatterPlotConfigWidget_t(QWidget *parent)
    : graphConfigWidget_t(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
}

scatterPlotConfigWidget_t::~scatterPlotConfigWidget_t() = default;

graphType_t scatterPlotConfigWidget_t::graphType() const
{
    return graphScatterPlot;
}

void scatterPlotConfigWidget_t::setGraphConfig(const graphConfig_t &config)
{
    // The type check is what makes the downcast valid; a configuration of another graph type
    // leaves copy and entries as they were.
    if (config.graphType() == graphScatterPlot)
        setScatterPlotConfig(static_cast<const scatterPlotConfig_t &>(config));
}

const graphConfig_t &scatterPlotConfigWidget_t::graphConfig() const
{
    return d->config;
}

const scatterPlotConfig_t &scatterPlotConfigWidget_t::scatterPlotConfig() const
{
    return d->config;
}

void scatterPlotConfigWidget_t::setScatterPlotConfig(const scatterPlotConfig_t &config)
{
    d->config = config;
    d->radius->setDistance(config.radius, quelt_common_qt::distanceUnitMeter);
    d->ringInterval->setDistance(config.ringInterval, quelt_common_qt::distanceUnitMeter);
}

bool scatterPlotConfigWidget_t::validateGraphConfig()
{
    // Both values are stored before they are compared, so the copy holds the typed distances even
    // when the result is false.
    d->config.radius = d->radius->meters();
    d->config.ringInterval = d->ringInterval->meters();
    // Equal values pass: radius 10 with interval 10 is accepted, radius 10 with interval 12 is
    // not.
    if (d->config.radius < d->config.ringInterval) {
        setErrorString(QStringLiteral("Ring Interval must be less than or equal to Radius\n"));
        return false;
    }
    return true;
}

} // namespace corvel
