// Feeds arbitrary bytes, whole and line by line, to the sentence check, the
// device's reply factory and every getter of the reply it makes.
#include "decoding/framework/nmeaformat.h"
#include "protocols/ins/devicenmeamsgfactory.h"
#include "protocols/ins/insmsgs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace
{

// Finds the concrete reply class by dynamic_cast and calls its getters. Their results are not
// compared with anything: a run fails when a getter crashes or trips a sanitizer built into the
// target. A new reply class needs its own branch here, or its getters go unexercised.
void exercise(const tobrin::deviceNmeaMsg_t &reply)
{
    using namespace tobrin;
    // Scratch outputs shared by the branches below. A failed getter may leave an earlier value in
    // them, which does no harm because they are not read.
    double d = 0;
    unsigned u = 0;
    uint8_t id = 0;
    uint16_t port = 0;
    uint64_t mac = 0;
    bool flag = false;
    std::string text;
    // Local to the call, so prefixes gathered from one sentence do not pile up over a long run.
    std::map<std::string, std::string> prefixes;
    if (auto *m = dynamic_cast<const stsMsg_t *>(&reply)) {
        m->decodeDeviceMode(text), m->decodeAidingSourceCount(u), m->decodeHeadingVariance(d);
        m->decodeGps1Quality(u), m->decodeGps2Quality(u), m->decodeEmLogQuality(u);
        m->decodeAcousticStatus(u), m->decodeStatusFlags();
    }
    if (auto *m = dynamic_cast<const insAcousticCalStatusMsg_t *>(&reply))
        m->decodeCalibrationThreshold(d), m->decodeStatus(text);
    if (auto *m = dynamic_cast<const insAcousticErrorsMsg_t *>(&reply))
        m->decodeAlignmentAttitudeError(d), m->decodeInstabilityError(d);
    // The accept, calibrated, list and reject replies derive from this class and add no getters in
    // their source, so one branch serves the four.
    if (auto *m = dynamic_cast<const insBeaconIdsMsg_t *>(&reply))
        m->decodeIds();
    if (auto *m = dynamic_cast<const insBeaconInfoMsg_t *>(&reply)) {
        m->decodeId(id), m->decodeLatitude(d), m->decodeLongitude(d), m->decodeDepth(d);
        m->decodeTotalUncertainty(d), m->decodeUncertaintyX(d), m->decodeUncertaintyY(d);
        m->decodeUncertaintyZ(d), m->decodeStatus(text);
    }
    if (auto *m = dynamic_cast<const insBeaconTypeMsg_t *>(&reply))
        m->decodeBeaconType(text);
    if (auto *m = dynamic_cast<const insDatumToAcousticLAMsg_t *>(&reply))
        m->decodeForward(d), m->decodeStarboard(d), m->decodeUp(d);
    if (auto *m = dynamic_cast<const insDatumToDeviceLAMsg_t *>(&reply)) {
        m->decodeForward(d), m->decodeStarboard(d), m->decodeUp(d);
        m->decodeHorizontalUncertainty(d), m->decodeVerticalUncertainty(d);
    }
    // Covers both GPS lever arm replies, DATUMTOGPSLA and DATUMTOGPSCALCLA, through their common
    // base.
    if (auto *m = dynamic_cast<const insGpsLeverArmMsg_t *>(&reply)) {
        m->decodeGpsNumber(u), m->decodeForward(d), m->decodeStarboard(d), m->decodeUp(d);
        m->decodeHorizontalUncertainty(d), m->decodeVerticalUncertainty(d);
    }
    if (auto *m = dynamic_cast<const insDatumToOutputLAMsg_t *>(&reply))
        m->decodeOutputNumber(u), m->decodeForward(d), m->decodeStarboard(d), m->decodeUp(d);
    if (auto *m = dynamic_cast<const insDeviceModelMsg_t *>(&reply))
        m->decodeModel(text);
    if (auto *m = dynamic_cast<const insDeviceSerialNoMsg_t *>(&reply))
        m->decodeSerialNumber(u);
    if (auto *m = dynamic_cast<const insHwPnMsg_t *>(&reply))
        m->decodePartNumber(text);
    if (auto *m = dynamic_cast<const insSwPnMsg_t *>(&reply))
        m->decodePartNumber(text);
    if (auto *m = dynamic_cast<const insInputPortMsg_t *>(&reply))
        m->decodeChannelNumber(u), m->decodePort(port), m->decodeProtocol(text), m->decodeAddress(u);
    if (auto *m = dynamic_cast<const insNetworkMsg_t *>(&reply))
        m->decodeAddress(u), m->decodeNetmask(u), m->decodeGateway(u), m->decodeMac(mac);
    if (auto *m = dynamic_cast<const insOutputPortMsg_t *>(&reply)) {
        m->decodeChannelNumber(u), m->decodePort(port), m->decodeEnabled(flag);
        m->decodeProtocol(text), m->decodeAddress(u);
    }
    if (auto *m = dynamic_cast<const insOutputPortSentenceMsg_t *>(&reply))
        m->decodeChannelNumber(u), m->decodeSentenceInfo();
    if (auto *m = dynamic_cast<const insOutputSenIdMsg_t *>(&reply))
        m->decodeSentence(text), m->decodePrefix(text), m->decodeAllPrefixes(prefixes);
    if (auto *m = dynamic_cast<const insPowerStatusMsg_t *>(&reply))
        m->decodeSource(text), m->decodePrimaryVoltage(d), m->decodeSecondaryVoltage(d);
    if (auto *m = dynamic_cast<const insTrayMisalignmentsMsg_t *>(&reply))
        m->decodePitch(d), m->decodeRoll(d), m->decodeYaw(d);
    if (auto *m = dynamic_cast<const insTrayOrientationMsg_t *>(&reply))
        m->decodeOrientation(text);
    if (auto *m = dynamic_cast<const insVelocityMsg_t *>(&reply))
        m->decodeVelocity(d);
}

void check(const char *data, size_t length)
{
    // Declared before the reply so that it is destroyed after it; the reply reads its fields from
    // this object.
    quelt::nmeaFormat_t format;
    format.init(data, static_cast<unsigned>(length));
    // Takes ownership of the new reply, which is deleted through the virtual destructor of its
    // base.
    const std::unique_ptr<tobrin::deviceNmeaMsg_t> reply(
        tobrin::deviceNmeaMsgFactory_t::instance().createMsg(format));
    // Null is the ordinary outcome for bytes that are no valid sentence or no reply of this
    // device.
    if (reply)
        exercise(*reply);
}

} // namespace

// The entry point libFuzzer calls repeatedly in one process, so the factory is built on the first
// input and reused for the later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    // The whole input goes first, line feeds included, so the check also meets data with line ends
    // in the middle.
    check(text, size);
    size_t start = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        // The piece includes its line feed, and a last piece without one runs to the end of the
        // input. For "AB\nC" the pieces are bytes 0 to 2 and then byte 3. Because end is greater
        // than start each time, the loop always advances.
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        check(text + start, end - start);
        start = end;
    }
    return 0;
}
