// Builds every controller message class, and reads every value type with
// its wire reader, from one arbitrary contents block framed correctly. The
// decoder must report what does not fit, never read past the contents and
// never throw; each message read is encoded again.
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/settings/windcfg.h"
#include "devicelink/testsupport/msgframes.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{

using namespace quelt_common_qt;

// The frame is copied into a buffer of exactly its size, so that a read past
// it shows under the address sanitizer.
template <typename M> void decodeAs(unsigned category, unsigned type, const QByteArray &contents)
{
    // The frame itself is well formed, so the decoder gets past the envelope and the arbitrary
    // bytes reach the message's own reader.
    const QByteArray frame = quelt_msg_test::frameOf(category, type, 1, contents);
    // A QByteArray keeps a null byte after its data, so reading one byte too far in the frame
    // itself would go unnoticed.
    std::unique_ptr<unsigned char[]> exact(new unsigned char[size_t(frame.size())]);
    std::memcpy(exact.get(), frame.constData(), size_t(frame.size()));
    msgDecoder_t dec;
    dec.init(exact.get(), unsigned(frame.size()));
    // The message reads itself from the decoder in its constructor. The buffer is declared before
    // the decoder and so outlives it.
    M msg(dec);
    msgEncoder_t enc;
    // The decoder's error state is not checked first, so encoding also runs on messages that were
    // only partly read. An encoder must cope with fields still at their defaults.
    enc << msg;
}

// The type is a compile-time constant, but the category is only available from an object, hence
// the probe. A message class therefore needs a default constructor as well as one taking a
// decoder.
template <typename M> void decodeMessage(const QByteArray &contents)
{
    const M probe;
    decodeAs<M>(probe.category(), M::Type, contents);
}

// The fold runs the classes from left to right. Each gets its own frame and decoder, so an error
// in one does not affect the next.
template <typename... M> void decodeMessages(const QByteArray &contents)
{
    (decodeMessage<M>(contents), ...);
}

// A message that is nothing but one value read with its own wire reader.
template <typename T> struct valueMsg_t : msg_t {
    // All value types can share this number because the class to build is named by the template
    // argument and not looked up from the frame.
    static constexpr unsigned Type = 1;
    // Value-initialised, so that plain members hold defined values for the encoder when the
    // contents end early.
    T value{};
    valueMsg_t() : msg_t(CategoryDevice, Type) {}
    // The default constructor runs first and sets category, type and value. Reading then comes
    // back to decodeContents below through the base class interface.
    explicit valueMsg_t(msgDecoder_t &dec) : valueMsg_t() { dec >> *this; }
    void encodeContents(msgEncoder_t &enc) const override { enc << value; }
    void decodeContents(msgDecoder_t &dec) override { dec >> value; }
};

// Wraps each type in valueMsg_t, so a type listed here needs both a reader and a writer for the
// wire.
template <typename... T> void decodeValues(const QByteArray &contents)
{
    (decodeMessage<valueMsg_t<T>>(contents), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Longer input is cut, so 70000 bytes are read as their first 65531. The explicit size_t lets
    // std::min compare the size with an int literal, and the limit keeps the conversion to int in
    // range.
    const QByteArray contents(reinterpret_cast<const char *>(data), int(std::min<size_t>(size, 65531)));

    // One input is tried against every class listed, whatever its bytes were shaped for. The lists
    // are kept by hand, so a new message class is covered only once it is added to the list for
    // its kind.
    decodeMessages<cmdInitUiMsg_t, cmdTimeDeviceMsg_t, cmdSerialPortCfgMsg_t, cmdDeviceTypeCfgMsg_t,
                   cmdDeviceNameMsg_t, cmdPortLockMsg_t, cmdSettingsMsg_t, cmdUploadMsg_t, cmdLogCfgMsg_t,
                   cmdCsvOutputCfgMsg_t, cmdDeviceSettingsMsg_t, cmdAlmanacRequestMsg_t,
                   cmdAlmanacImportGpsMsg_t, cmdNetPortCfgMsg_t, cmdNetPortDeleteMsg_t, cmdPlvIpReadMsg_t,
                   cmdSatdefsReadMsg_t, cmdSnapshotMsg_t, cmdWebmonSiteCfgMsg_t, cmdWebmonServerCfgReadMsg_t,
                   cmdRawFbSetMsg_t, cmdRotSampleSizeMsg_t>(contents);

    decodeMessages<
        fbControllerCfgMsg_t, fbPortMsg_t, fbPortDeleteMsg_t, fbTimeDeviceMsg_t, fbSystemAlarmsMsg_t,
        fbAlarmsMsg_t, fbDataReceivedMsg_t, fbSerialPortCfgMsg_t, fbDeviceCfgMsg_t, fbDeviceNameMsg_t,
        fbPortLockMsg_t, fbUploadMsg_t, fbSettingsMsg_t, fbLogCfgMsg_t, fbCsvOutputCfgMsg_t,
        fbFirmwareUpdateStateMsg_t, fbFirmwareUpdateProgressMsg_t, fbElevationMaskMsg_t, fbAlmanacBeidouMsg_t,
        fbAlmanacGalileoMsg_t, fbAlmanacGpsMsg_t, fbAlmanacGlonassMsg_t, fbAlmanacSbasMsg_t, fbTimeDiffMsg_t,
        fbNetPortCfgMsg_t, fbNetPortStatusMsg_t, fbNetPortActivityMsg_t, fbDeviceSettingsMsg_t,
        fbPlvIpSummaryMsg_t, fbPlvIpServerMsg_t, fbSnapshotMsg_t, fbWebmonSiteCfgMsg_t,
        fbWebmonServerCfgMsg_t, fbRawAsciiMsg_t, fbRawBinaryMsg_t, fbRotSampleSizeMsg_t>(contents);

    decodeMessages<
        dataCourseOverGroundMsg_t, dataDiffMsg_t, dataDiffDetailMsg_t, dataFixModeMsg_t, dataFixTypeMsg_t,
        dataFigureOfMeritMsg_t, dataHdopMsg_t, dataHeightMsg_t, dataPositionMsg_t, dataPseudorangeStatsMsg_t,
        dataPvdopMsg_t, dataSatTrackMsg_t, dataSatUseCountMsg_t, dataSatUseMsg_t, dataSpeedOverGroundMsg_t,
        dataDualFreqMsg_t, dataCorrSatAngleMsg_t, dataCorrSatSignalMsg_t, dataMbrtkHeadingMsg_t,
        dataMbrtkBaselineMsg_t, dataQcSummaryMsg_t, dataQcMdeMsg_t, dataQcGbsMsg_t, dataRollMsg_t,
        dataPitchMsg_t, dataHeaveMsg_t, dataRateOfTurnMsg_t, dataHeadingMsg_t, dataMotionMsg_t,
        dataRangeBearingMsg_t, dataWindSpeedMsg_t, dataWindDirectionMsg_t, dataDepthMsg_t, dataDatumMsg_t,
        dataPosOffsetVesselMsg_t, dataPosOffsetCardinalMsg_t, dataPosTargetAccuracyMsg_t,
        dataPosTargetDepthMsg_t, dataPosTargetStatusMsg_t, dataSatHealthMsg_t, dataVHDInfoMsg_t>(contents);

    // These are read bare, starting at the first byte of the contents, so the input reaches their
    // readers without having to satisfy the fields that precede them in a real message.
    decodeValues<netPortCfg_t, netPortStatus_t, portInfo_t, systemNetIpConfig_t, systemNetConfig_t,
                 snapshotSettings_t, snapshotResult_t, logCfg_t, csvOutputCfg_t, windStatus_t,
                 windStatusConfig_t, datumInfo_t, pseudorangeStats_t, mbrtkBaseline_t, positionTargetStatus_t,
                 ethernetConfig_t, webmonSiteCfg_t, webmonServerCfg_t, rawMsgSet_t, bufferRef_t>(contents);
    // Zero lets libFuzzer keep the input in its corpus, even when every decode reported an error.
    return 0;
}
