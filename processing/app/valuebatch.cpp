#include "processing/app/valuebatch.h"

#include "processing/core/device.h"
#include "processing/core/deviceoutputset.h"

#include <QObject>

valueBatch_t::valueBatch_t(corvel::device_t *device, corvel::deviceOutputSet_t *outputs,
                           deliveredHandler_t delivered)
    : m_outputs(outputs), m_delivered(std::move(delivered))
{
    using corvel::dataValues_t;
    using corvel::satDataValues_t;
    // Direct connections: the maps are taken in the emitting thread. Taking
    // a map shares it (the decoder's copy is about to go), it copies nothing.
    m_connections[0] = QObject::connect(device, &corvel::device_t::dataGenerated,
                                        [this](double time, const dataValues_t &values) {
                                            m_entries.push_back({PlainValues, time, values, {}});
                                        });
    m_connections[1] = QObject::connect(device, &corvel::device_t::satDataGenerated,
                                        [this](double time, const satDataValues_t &values) {
                                            m_entries.push_back({SatelliteValues, time, {}, values});
                                        });
    m_connections[2] = QObject::connect(device, &corvel::device_t::lbandDataGenerated,
                                        [this](double time, const satDataValues_t &values) {
                                            m_entries.push_back({LbandValues, time, {}, values});
                                        });
}

valueBatch_t::~valueBatch_t()
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
    post();
}

int valueBatch_t::collected() const
{
    return int(m_entries.size());
}

void valueBatch_t::post()
{
    if (m_entries.empty() || !m_outputs)
        return;
    auto batch = std::make_shared<std::vector<entry_t>>();
    batch->swap(m_entries);
    m_entries.reserve(batch->size());
    corvel::deviceOutputSet_t *outputs = m_outputs;
    const deliveredHandler_t delivered = m_delivered;
    // Events posted to one thread arrive in posting order, so batches (and
    // the data thread's other queued signals) keep the order of emission.
    QMetaObject::invokeMethod(
        outputs,
        [outputs, batch, delivered]() {
            for (entry_t &entry : *batch) {
                // Each map leaves the batch for the call: the set then holds
                // the only share of it, keeps it pending without a copy and
                // may merge its entries in place rather than copy them.
                switch (entry.kind) {
                case PlainValues:
                    outputs->takeData(entry.time, std::move(entry.values));
                    break;
                case SatelliteValues:
                    outputs->takeSatData(entry.time, std::move(entry.satValues));
                    break;
                case LbandValues:
                    outputs->takeLbandData(entry.time, std::move(entry.satValues));
                    break;
                }
            }
            if (delivered)
                delivered(int(batch->size()));
        },
        Qt::QueuedConnection);
}
