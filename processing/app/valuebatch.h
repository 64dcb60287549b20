#pragma once

#include "processing/core/datavalues.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <vector>

namespace corvel
{
class device_t;
class deviceOutputSet_t;
} // namespace corvel

// Carries the value maps a decoder emits in the data thread to the output
// set in the set's own thread, many maps per posted event instead of one
// queued call (one event, one wake-up, one copy) per map. The maps are
// collected as the decoder emits them and handed over by post(); the set
// receives them in emission order, each exactly once, through its three
// receive slots. An event that arrives after the set is gone is dropped.
// Everything but the delivery runs in the thread that emits.
class valueBatch_t
{
public:
    // Runs in the set's thread after each batch, with its number of maps.
    using deliveredHandler_t = std::function<void(int maps)>;

    valueBatch_t(corvel::device_t *device, corvel::deviceOutputSet_t *outputs,
                 deliveredHandler_t delivered = {});
    // Stops collecting and posts what is still collected.
    ~valueBatch_t();
    valueBatch_t(const valueBatch_t &) = delete;
    valueBatch_t &operator=(const valueBatch_t &) = delete;

    // Maps collected and not posted yet.
    int collected() const;
    // Posts the collected maps as one event; nothing when there are none.
    void post();

    enum kind_t { PlainValues, SatelliteValues, LbandValues };
    struct entry_t {
        kind_t kind;
        double time;
        corvel::dataValues_t values;       // plain maps
        corvel::satDataValues_t satValues; // satellite and L-band maps
    };

private:
    corvel::deviceOutputSet_t *m_outputs;
    deliveredHandler_t m_delivered;
    std::vector<entry_t> m_entries;
    QMetaObject::Connection m_connections[3];
};
