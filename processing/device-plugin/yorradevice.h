#pragma once

#include "processing/core/device.h"

#include <memory>

namespace quelt
{
class nmeaFormat_t;
}

namespace yorra
{
class bin_msg_t;
class msg_t;
} // namespace yorra

namespace corvel
{

// The decoder of the receiver family's recorded stream: proprietary frames
// (name in square brackets, CRC-16 trailer) mixed with NMEA sentences. It
// turns the binary PVT, error statistics, channel status, L-band and almanac
// messages and the A2DA diagnostics into value maps, and hands the GBS, GGA,
// ZDA, $PNCTGST and $PNCTMDE sentences to the base.
//
// Binary messages are stamped from their GPS week and time of week and set
// the stream's date and GPS week, which the sentences and A2DA that follow
// take. Counts inside a message never lead a read past its payload.
class yorraDevice_t : public device_t
{
    Q_OBJECT

public:
    // Binary frames larger than this are dropped by the scanner.
    static const unsigned int maxBinaryFrameLen = 2048;

    explicit yorraDevice_t(QObject *parent = nullptr);
    ~yorraDevice_t() override;

    const corvel::deviceInfo_t *deviceInfo() const override;
    int processData(QByteArray &data) override;

private:
    void dispatchMessage(const yorra::msg_t &msg);
    void dispatchSentence(const quelt::nmeaFormat_t &format);
    // The epoch of a binary message; it becomes the stream's date and week.
    // False, with nothing changed, when its time of week lies outside the
    // week or its week and time of week name a date outside the receiver
    // years.
    bool stampBinary(const yorra::bin_msg_t &msg, double &time);

    void decodePvt(const yorra::msg_t &msg);
    void decodePseudorangeStats(const yorra::msg_t &msg);
    void decodeChannelStatus(const yorra::msg_t &msg);
    void decodeCorrSatList(const yorra::msg_t &msg);
    void decodeLbandStatus(const yorra::msg_t &msg);
    void decodeDiagnostics(const yorra::msg_t &msg);
    void decodeAlmanac(const yorra::msg_t &msg);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
