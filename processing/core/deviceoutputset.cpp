#include "processing/core/deviceoutputset.h"

#include "processing/core/deviceoutput.h"

#include <QFile>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace corvel
{

namespace
{

// The maps of one kind that share the pending epoch time.
template <typename Values> struct pendingEpoch_t {
    double time = 0;
    Values values;
    // The latest time handed over of this kind, and how many epochs came
    // after it with a time that is not later (a repeated span).
    bool handedOver = false;
    double latestHandedOver = 0;
    unsigned repeated = 0;
};

void mergeInto(dataValues_t &pending, const dataValues_t &incoming)
{
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it)
        pending.insert(it.key(), it.value());
}

// One level deeper: per satellite or channel, the values of each key merge.
// A key the pending epoch lacks takes the incoming values whole (a shared
// copy), not value by value into a new map.
void mergeInto(satDataValues_t &pending, const satDataValues_t &incoming)
{
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
        const auto found = pending.find(it.key());
        if (found == pending.end())
            pending.insert(it.key(), it.value());
        else
            mergeInto(found.value(), it.value());
    }
}

// As above, for an incoming map of which the set holds the only share
// (checked, as a shared map must stay as it is): where it holds more values
// than the pending map, the two trade places and the fewer pending values
// move over, those the incoming map lacks, so its values still win.
void mergeTaking(dataValues_t &pending, dataValues_t &incoming)
{
    if (!incoming.isDetached() || incoming.size() <= pending.size()) {
        mergeInto(pending, std::as_const(incoming));
        return;
    }
    std::swap(pending, incoming);
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
        if (!pending.contains(it.key()))
            pending.insert(it.key(), it.value());
    }
}

void mergeTaking(satDataValues_t &pending, satDataValues_t &incoming)
{
    if (!incoming.isDetached()) {
        mergeInto(pending, std::as_const(incoming));
        return;
    }
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        const auto found = pending.find(it.key());
        if (found == pending.end())
            pending.insert(it.key(), it.value());
        else
            mergeTaking(found.value(), it.value());
    }
}

} // namespace

struct deviceOutputSet_t::private_t {
    bool open = false;
    QString errorString;
    QMap<QString, deviceOutput_t *> outputs;
    pendingEpoch_t<dataValues_t> plain;
    pendingEpoch_t<satDataValues_t> lband;
    pendingEpoch_t<satDataValues_t> satellite;
    double startTime = 0;
    double endTime = 0;

    // The outputs in map order, held so that an output deleted while the
    // loop runs (from a slot of outputError) is skipped, not touched.
    QList<QPointer<deviceOutput_t>> snapshot() const
    {
        QList<QPointer<deviceOutput_t>> list;
        list.reserve(outputs.size());
        for (deviceOutput_t *output : outputs)
            list.append(output);
        return list;
    }

    void updateTimes(double time)
    {
        if (startTime == 0 || startTime > time)
            startTime = time;
        if (endTime == 0 || endTime < time)
            endTime = time;
    }

    // Which outputs take an epoch of a kind, and how it reaches them.
    template <typename Values> struct route_t {
        bool (deviceOutput_t::*takes)() const;
        void (deviceOutput_t::*receive)(double, const Values &);
    };

    // Hands a finished epoch to the outputs of its kind; `history` is the
    // pending slot of that kind, which keeps the latest time handed over.
    template <typename Values>
    void handOver(const pendingEpoch_t<Values> &epoch, pendingEpoch_t<Values> &history,
                  route_t<Values> route) const
    {
        if (epoch.values.isEmpty())
            return;
        const bool repeated = history.handedOver && epoch.time <= history.latestHandedOver;
        if (repeated) {
            ++history.repeated;
        } else {
            history.handedOver = true;
            history.latestHandedOver = epoch.time;
        }
        for (const QPointer<deviceOutput_t> &output : snapshot()) {
            if (output && (output->*route.takes)() && (!repeated || output->receivesRepeatedEpochs()))
                (output->*route.receive)(epoch.time, epoch.values);
        }
    }

    // The finished epoch leaves the pending slot before the outputs see it,
    // so that a flush from a slot during the handover cannot hand it over a
    // second time.
    template <typename Values> static pendingEpoch_t<Values> takeFinished(pendingEpoch_t<Values> &pending)
    {
        pendingEpoch_t<Values> finished;
        finished.time = pending.time;
        std::swap(finished.values, pending.values);
        return finished;
    }

    // `values` is the set's own share: a copy of a map the caller keeps, or
    // the map itself when the caller gave it up.
    template <typename Values>
    void receive(pendingEpoch_t<Values> &pending, double time, Values values, route_t<Values> route)
    {
        updateTimes(time);
        if (time == pending.time) {
            mergeTaking(pending.values, values);
            return;
        }
        const pendingEpoch_t<Values> finished = takeFinished(pending);
        pending.time = time;
        pending.values = std::move(values);
        handOver(finished, pending, route);
    }

    // Empties the pending slot and hands its epoch over.
    template <typename Values> void release(pendingEpoch_t<Values> &pending, route_t<Values> route)
    {
        handOver(takeFinished(pending), pending, route);
    }

    static constexpr route_t<dataValues_t> plainRoute{&deviceOutput_t::receivesData,
                                                      &deviceOutput_t::receiveData};
    static constexpr route_t<satDataValues_t> satelliteRoute{&deviceOutput_t::receivesSatData,
                                                             &deviceOutput_t::receiveSatData};
    static constexpr route_t<satDataValues_t> lbandRoute{&deviceOutput_t::receivesLbandData,
                                                         &deviceOutput_t::receiveLbandData};
};

deviceOutputSet_t::deviceOutputSet_t(QObject *parent) : QObject(parent), d(new private_t) {}

deviceOutputSet_t::~deviceOutputSet_t()
{
    clearOutputs();
}

void deviceOutputSet_t::setSettings(const deviceSettings_t *settings)
{
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output)
            output->setSettings(settings);
    }
}

void deviceOutputSet_t::addOutput(const QString &type, deviceOutput_t *output)
{
    if (!output)
        return;
    // The set deletes what it holds: never hold one output twice.
    for (auto it = d->outputs.begin(); it != d->outputs.end();) {
        if (it.value() == output)
            it = d->outputs.erase(it);
        else
            ++it;
    }
    output->setParent(this);
    connect(output, &deviceOutput_t::outputError, this, &deviceOutputSet_t::handleOutputError,
            Qt::UniqueConnection);
    deviceOutput_t *replaced = d->outputs.value(type, nullptr);
    d->outputs.insert(type, output);
    delete replaced;
}

QStringList deviceOutputSet_t::typesEnabled() const
{
    return d->outputs.keys();
}

QMap<QString, QString> deviceOutputSet_t::outputFiles() const
{
    QMap<QString, QString> files;
    for (auto it = d->outputs.cbegin(); it != d->outputs.cend(); ++it)
        files.insert(it.key(), it.value()->outputFile());
    return files;
}

void deviceOutputSet_t::purgeOutputFiles(const QStringList &files)
{
    QList<deviceOutput_t *> purged;
    for (auto it = d->outputs.begin(); it != d->outputs.end();) {
        if (files.contains(it.value()->outputFile())) {
            purged.append(it.value());
            it = d->outputs.erase(it);
        } else {
            ++it;
        }
    }
    qDeleteAll(purged);
}

void deviceOutputSet_t::clearOutputs()
{
    QMap<QString, deviceOutput_t *> outputs;
    std::swap(outputs, d->outputs);
    qDeleteAll(outputs);
}

void deviceOutputSet_t::setInputFile(const QString &inputFile)
{
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output)
            output->setInputFile(inputFile);
    }
}

bool deviceOutputSet_t::open()
{
    if (d->open) {
        d->errorString = QStringLiteral("Outputs already open");
        return false;
    }
    if (d->outputs.isEmpty()) {
        d->errorString = QStringLiteral("No outputs defined");
        return false;
    }
    QStringList errors;
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output && !output->open())
            errors << output->errorString();
    }
    if (!errors.isEmpty()) {
        close();
        // A failed start leaves no new files behind (one name too long for
        // the file system must not leave the other outputs half made).
        for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
            if (output && output->createdFile())
                QFile::remove(output->outputFile());
        }
        d->errorString = errors.join(QLatin1Char('\n'));
        return false;
    }
    d->open = true;
    return true;
}

void deviceOutputSet_t::flush()
{
    d->release(d->plain, private_t::plainRoute);
    d->release(d->lband, private_t::lbandRoute);
    d->release(d->satellite, private_t::satelliteRoute);
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output)
            output->flush();
    }
}

void deviceOutputSet_t::close()
{
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output)
            output->close();
    }
    d->open = false;
}

void deviceOutputSet_t::closeUnfinished()
{
    d->plain = {};
    d->lband = {};
    d->satellite = {};
    for (const QPointer<deviceOutput_t> &output : d->snapshot()) {
        if (output)
            output->closeUnfinished();
    }
    d->open = false;
}

bool deviceOutputSet_t::isOpen() const
{
    return d->open;
}

const QString &deviceOutputSet_t::errorString() const
{
    return d->errorString;
}

void deviceOutputSet_t::setErrorString(const QString &errorString)
{
    d->errorString = errorString;
}

double deviceOutputSet_t::startTime() const
{
    return d->startTime;
}

double deviceOutputSet_t::endTime() const
{
    return d->endTime;
}

unsigned deviceOutputSet_t::repeatedEpochs() const
{
    // One epoch reaches the set as plain, satellite and L-band maps: counted
    // by the kind that repeated most, not once per kind.
    return std::max({d->plain.repeated, d->satellite.repeated, d->lband.repeated});
}

void deviceOutputSet_t::receiveData(double time, const dataValues_t &values)
{
    d->receive(d->plain, time, values, private_t::plainRoute);
}

void deviceOutputSet_t::receiveSatData(double time, const satDataValues_t &values)
{
    d->receive(d->satellite, time, values, private_t::satelliteRoute);
}

void deviceOutputSet_t::receiveLbandData(double time, const satDataValues_t &values)
{
    d->receive(d->lband, time, values, private_t::lbandRoute);
}

void deviceOutputSet_t::takeData(double time, dataValues_t &&values)
{
    d->receive(d->plain, time, std::move(values), private_t::plainRoute);
}

void deviceOutputSet_t::takeSatData(double time, satDataValues_t &&values)
{
    d->receive(d->satellite, time, std::move(values), private_t::satelliteRoute);
}

void deviceOutputSet_t::takeLbandData(double time, satDataValues_t &&values)
{
    d->receive(d->lband, time, std::move(values), private_t::lbandRoute);
}

void deviceOutputSet_t::handleOutputError(const QString &message)
{
    if (auto *output = qobject_cast<deviceOutput_t *>(sender()))
        output->close();
    emit outputError(message);
}

} // namespace corvel
