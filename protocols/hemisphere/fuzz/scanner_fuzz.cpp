// Cuts arbitrary bytes into units, backing up on incomplete ones as a
// reading loop does, and reads every complete binary unit through all three
// views with every getter and all entries.
#include "protocols/hemisphere/bin1msg.h"
#include "protocols/hemisphere/bin209msg.h"
#include "protocols/hemisphere/bin94msg.h"
#include "protocols/hemisphere/devicemsgscanner.h"
#include "protocols/hemisphere/devicenmeamsg.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

// Keeps the values alive so that the reads are not optimised away.
volatile double sink;

void readViews(const hemisphere::deviceBinaryMsg_t &unit)
{
    using namespace hemisphere;
    double sum = unit.id() + unit.bodySize();

    const bin1Msg_t m1(unit);
    sum += m1.isValid() + m1.diffAge() + m1.numSatsUsed() + m1.gpsWeek() + m1.gpsWeekSeconds();
    sum += m1.latitude() + m1.longitude() + m1.ellipsoidalHeight() + m1.velocityNorth();
    sum += m1.velocityEast() + m1.velocityUp() + m1.stdDevResiduals() + m1.rawNavMode();
    sum += m1.navMode() + m1.manualPosition() + m1.extendedDiffAge();

    const bin94Msg_t m94(unit);
    sum += m94.isValid() + m94.a0() + m94.a1() + m94.a2() + m94.a3() + m94.b0() + m94.b1() + m94.b2();
    sum += m94.b3() + m94.utcA0() + m94.utcA1() + m94.tot() + m94.wnt() + m94.wnlsf() + m94.dn();
    sum += m94.dtls() + m94.dtlsf();

    const bin209Msg_t m209(unit);
    sum += m209.isValid() + m209.GPSTimeOfWeek() + m209.GPSWeek() + m209.UTCTimeDiff() + m209.page();
    sum += m209.antenna();
    for (unsigned i = 0; i <= bin209Msg_t::SsvSnrDataCount; ++i) {
        const bin209SsvSnrData_t entry = m209.getSsvSnrData(i);
        sum += entry.prnId() + entry.constellation() + entry.isHealthy() + entry.isInUse();
        sum += entry.elevation() + entry.azimuth() + entry.snr1() + entry.snr2() + entry.snr3();
        sum += bin209SsvSnrData_t::constellationToString(entry.constellation()).size();
    }
    sink = sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace hemisphere;
    // The first byte chooses the piece size, so that backing up is exercised.
    const size_t piece = size ? 1 + data[0] % 64 : 1;
    std::string pending;
    for (size_t start = 0; start < size; start += piece) {
        pending.append(reinterpret_cast<const char *>(data) + start, std::min(piece, size - start));
        const bool last = start + piece >= size;
        const auto *bytes = reinterpret_cast<const unsigned char *>(pending.data());
        deviceMsgScanner_t scanner(bytes, static_cast<unsigned>(pending.size()));
        unsigned covered = 0;
        while (const deviceMsg_t *unit = scanner.nextMessage()) {
            if (unit->size() == 0 || unit->data() != bytes + covered)
                __builtin_trap();
            covered += unit->size();
            if (unit->state() == deviceMsgIncomplete && !last) {
                scanner.backUp(unit->size());
                break;
            }
            if (unit->type() == deviceMsgBinary)
                readViews(*static_cast<const deviceBinaryMsg_t *>(unit));
            if (unit->type() == deviceMsgNmea) {
                const auto &format = static_cast<const deviceNmeaMsg_t *>(unit)->format();
                if (unit->state() == deviceMsgComplete && !format.isValid())
                    __builtin_trap();
            }
        }
        pending.erase(0, scanner.bytesUsed());
    }
    // The whole input in one buffer, every unit seen through the views,
    // incomplete ones included.
    deviceMsgScanner_t scanner(data, static_cast<unsigned>(size));
    while (const deviceMsg_t *unit = scanner.nextMessage())
        if (unit->type() == deviceMsgBinary)
            readViews(*static_cast<const deviceBinaryMsg_t *>(unit));
    return 0;
}
