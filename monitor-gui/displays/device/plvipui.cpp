/*
 * Keeps two labels and two combo boxes in step with a controller's PLV settings. The labels show
 * the current settings from setLabels, while the combos are moved to the requested settings from
 * reset and can then be changed by hand. In the mode combo, over-the-air is entry 0 and server i
 * is entry i + 1; the rate combo lists the chosen server's points in their own order. A changed
 * mode index runs updateMode, which refills the rates, and a new server list runs
 * updatePlvIpConfig, which rebuilds everything from the stored settings. getConfig reads the
 * selection back.
 */
#include "monitor-gui/displays/device/plvipui.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/settings/plvipserver.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace quelt_common_qt_gui
{

using quelt_common_qt::plvIpServer_t;
using quelt_common_qt::remoteController_t;

namespace
{

const QString OverTheAirText = QStringLiteral("PLV OTA");
const QString OverTheInternetText = QStringLiteral("PLV OTI");

QString serverText(const plvIpServer_t &server)
{
    // An unnamed server gets the bare text without a separator; one named "North" becomes "PLV OTI
    // - North".
    if (server.name.empty())
        return OverTheInternetText;
    return OverTheInternetText + QStringLiteral(" - ") + QString::fromStdString(server.name);
}

// The position of the first point of that name, or -1.
int pointIndex(const plvIpServer_t &server, const std::string &name)
{
    for (int i = 0; i < server.points.size(); ++i) {
        if (server.points.at(i).first == name)
            return i;
    }
    return -1;
}

struct settings_t {
    // While this is false the other fields may hold leftovers and must not be read, because
    // clear() resets nothing else.
    bool set = false;
    bool oti = false;
    std::string host;
    std::string rate;
};

} // namespace

struct plvIpUi_t::private_t {
    // The controller and the widgets are handed in from outside and may go before this object; the
    // QPointers then turn null, which is tested before use.
    QPointer<remoteController_t> controller;
    QPointer<QLabel> modeLabel;
    QPointer<QLabel> rateLabel;
    QPointer<QComboBox> modeCombo;
    QPointer<QComboBox> rateCombo;
    settings_t current;
    // Kept after reset, so that a server list arriving later can still select the requested server
    // and rate.
    settings_t requested;
    bool enabled = true;

    const QList<plvIpServer_t> &servers() const
    {
        // Static because the method returns a reference, which needs something lasting to refer to
        // when there is no controller.
        static const QList<plvIpServer_t> none;
        return controller ? controller->plvIpServers() : none;
    }
    int modeIndex() const { return modeCombo ? modeCombo->currentIndex() : -1; }
};

plvIpUi_t::plvIpUi_t(remoteController_t *controller, QLabel *modeLabel, QLabel *rateLabel,
                     QComboBox *modeCombo, QComboBox *rateCombo, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->controller = controller;
    d->modeLabel = modeLabel;
    d->rateLabel = rateLabel;
    d->modeCombo = modeCombo;
    d->rateCombo = rateCombo;
    if (controller)
        connect(controller, &remoteController_t::plvIpConfigUpdated, this, &plvIpUi_t::updatePlvIpConfig);
    if (modeCombo)
        connect(modeCombo, &QComboBox::currentIndexChanged, this, &plvIpUi_t::updateMode);
    // Comes after the connections, so that filling the mode combo already drives the rate combo
    // through updateMode.
    updatePlvIpConfig();
}

plvIpUi_t::~plvIpUi_t() = default;

void plvIpUi_t::setLabels(bool oti, const std::string &host, const std::string &rate)
{
    d->current = {true, oti, host, rate};
    updateModeLabel();
    updateRateLabel();
}

void plvIpUi_t::clear()
{
    d->current.set = false;
    updateModeLabel();
    updateRateLabel();
}

void plvIpUi_t::reset(bool oti, const std::string &host, const std::string &rate)
{
    d->requested = {true, oti, host, rate};
    // setCurrentIndex signals only a changed index. A new rate on the first server keeps index 1
    // and sends nothing, so updateMode is called by hand; a move from 0 to 1 has already run it
    // through the signal.
    const int before = d->modeIndex();
    updateModeControl();
    // When the mode stays, the rate list stays too: move it to the new rate.
    if (d->modeIndex() == before)
        updateMode();
}

// Each output pointer may be null. False leaves the outputs untouched, and over-the-air writes
// only *oti, so host, port and rate then keep the caller's values.
bool plvIpUi_t::getConfig(bool *oti, std::string *host, unsigned short *port, std::string *rate)
{
    const int modeIndex = d->modeIndex();
    if (modeIndex == 0) {
        if (oti)
            *oti = false;
        return true;
    }
    const QList<plvIpServer_t> &servers = d->servers();
    // The controller may go while the combo still lists its servers. servers() is then empty, and
    // index 1 fails because 0 >= 0.
    if (modeIndex < 0 || modeIndex - 1 >= servers.size() || !d->rateCombo)
        return false;
    const plvIpServer_t &server = servers.at(modeIndex - 1);
    const int rateIndex = d->rateCombo->currentIndex();
    if (rateIndex < 0 || rateIndex >= server.points.size())
        return false;
    if (oti)
        *oti = true;
    if (host)
        *host = server.host;
    if (port)
        *port = server.port;
    if (rate)
        *rate = server.points.at(rateIndex).first;
    return true;
}

bool plvIpUi_t::isOtiSelected()
{
    return d->modeIndex() > 0;
}

void plvIpUi_t::setEnabled(bool enabled)
{
    // Stored because updateMode sets the state of the rate combo anew at each mode change and has
    // to respect it.
    d->enabled = enabled;
    if (d->modeCombo)
        d->modeCombo->setEnabled(enabled);
    if (d->rateCombo)
        d->rateCombo->setEnabled(enabled && d->modeIndex() > 0);
}

void plvIpUi_t::updatePlvIpConfig()
{
    if (d->modeCombo) {
        // Clearing and refilling can move the current index and run updateMode on a list that is
        // still growing; the updateModeControl call at the end settles the selection.
        d->modeCombo->clear();
        d->modeCombo->addItem(OverTheAirText);
        for (const plvIpServer_t &server : d->servers())
            d->modeCombo->addItem(serverText(server));
    }
    updateModeLabel();
    // The points of the device's server may have changed with the list.
    updateRateLabel();
    updateModeControl();
}

void plvIpUi_t::updateMode()
{
    if (!d->rateCombo)
        return;
    // Emptied ahead of the early return below, so no rates of the previous server stay behind.
    d->rateCombo->clear();
    const int modeIndex = d->modeIndex();
    d->rateCombo->setEnabled(d->enabled && modeIndex > 0);
    const plvIpServer_t *server = nullptr;
    if (modeIndex > 0) {
        const QList<plvIpServer_t> &servers = d->servers();
        if (modeIndex - 1 >= servers.size())
            return;
        server = &servers.at(modeIndex - 1);
        for (const auto &point : server->points)
            d->rateCombo->addItem(QString::fromStdString(point.first));
    }
    updateRateLabel();
    // Adding to an empty combo can select the first entry by itself. This call replaces that with
    // the requested rate or with no selection, so it has to follow the loop.
    updateRateControl();
    // A server with a single rate leaves no choice to make.
    if (server && server->points.size() == 1)
        d->rateCombo->setCurrentIndex(0);
}

void plvIpUi_t::updateModeLabel()
{
    if (!d->modeLabel)
        return;
    if (!d->current.set) {
        d->modeLabel->setText(quelt_common_qt::NoneString);
    } else if (!d->current.oti) {
        d->modeLabel->setText(OverTheAirText);
    } else {
        // A host that is not in the list reads as unknown until a new list contains it.
        const plvIpServer_t *server = serverForHost(d->current.host, nullptr);
        d->modeLabel->setText(server ? serverText(*server) : quelt_common_qt::UnknownString);
    }
}

void plvIpUi_t::updateRateLabel()
{
    if (!d->rateLabel)
        return;
    if (!d->current.set || !d->current.oti) {
        d->rateLabel->setText(quelt_common_qt::NoDataString);
        return;
    }
    const plvIpServer_t *server = serverForHost(d->current.host, nullptr);
    // The -1 covers an unknown server as well as an unknown rate. A point is found by its first
    // member, which getConfig also returns, but the label shows the second.
    const int point = server ? pointIndex(*server, d->current.rate) : -1;
    d->rateLabel->setText(point < 0 ? quelt_common_qt::UnknownString
                                    : QString::fromStdString(server->points.at(point).second));
}

void plvIpUi_t::updateModeControl()
{
    if (!d->modeCombo)
        return;
    int index = -1;
    if (d->requested.set && !d->requested.oti) {
        index = 0;
    } else if (d->requested.set && serverForHost(d->requested.host, &index)) {
        // serverForHost wrote the position in the list; entry 0 is over-the-air, so server 0
        // becomes entry 1.
        index += 1;
    } else {
        // Without a request, or with an unknown host, nothing is selected and getConfig returns
        // false.
        index = -1;
    }
    d->modeCombo->setCurrentIndex(index);
}

void plvIpUi_t::updateRateControl()
{
    if (!d->rateCombo)
        return;
    int index = -1;
    int serverIndex = -1;
    const plvIpServer_t *server = nullptr;
    if (d->requested.set && d->requested.oti)
        server = serverForHost(d->requested.host, &serverIndex);
    // The requested rate belongs to the requested server only: on another
    // server a point of the same position would be a different rate.
    if (server && serverIndex + 1 == d->modeIndex())
        index = pointIndex(*server, d->requested.rate);
    d->rateCombo->setCurrentIndex(index);
}

// The first server with that host wins, and *index is written only on a match. The result points
// into the list from servers(), so use it at once and do not keep it across a change of that list.
const plvIpServer_t *plvIpUi_t::serverForHost(const std::string &host, int *index) const
{
    const QList<plvIpServer_t> &servers = d->servers();
    for (int i = 0; i < servers.size(); ++i) {
        if (servers.at(i).host == host) {
            if (index)
                *index = i;
            return &servers.at(i);
        }
    }
    return nullptr;
}

} // namespace quelt_common_qt_gui
