/*
 * Defines the messages in which the controller reports its state, such as configurations, port
 * status, alarms, update progress and almanacs. The constructors fix the feedback category and the
 * type id, and most classes name their contents in one list whose order both ends must share. Two
 * classes write and read by hand instead, one to pack its flags into a byte, the other to leave
 * out a text. Unlike the data messages these have no common time in front; the alarm messages list
 * a timestamp themselves.
 */
#pragma once

#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/messages/msgfields.h"
#include "devicelink/messages/rawmsg.h"
#include "devicelink/satellites/almanac.h"
#include "devicelink/settings/logcfg.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/plvipserver.h"
#include "devicelink/settings/serialportcfg.h"
#include "devicelink/settings/snapshot.h"
#include "devicelink/settings/webmoncfg.h"

#include <string>

// The feedback (category 2) that the controller reports about itself, its
// ports, their devices and the almanacs it holds.
namespace quelt_common_qt
{

class fbControllerCfgMsg_t : public msg_t
{
public:
    // Type ids are unique within a category only: 1 is also a data message, the course over
    // ground, so a message is known by category and type together.
    static constexpr unsigned Type = 1;
    quint32 processId = 0;
    fbControllerCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbControllerCfgMsg_t)
    QUELT_MSG_CONTENTS(processId)
};

class fbPortMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 2;
    portInfo_t info;
    // The port's info is sent in either case, so look at this flag before relying on it.
    bool present = false;
    fbPortMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbPortMsg_t)
    QUELT_MSG_CONTENTS(info, present)
};

// The port id of the header names the deleted port.
class fbPortDeleteMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 3;
    // There are no contents to fill, so the port id of the header must be set before sending;
    // nothing else says which port is gone.
    fbPortDeleteMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbPortDeleteMsg_t)
};

class fbTimeDeviceMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 4;
    // A new message holds 0, which is not the mark for no time device; set -1 explicitly. A signed
    // byte reaches no further than 127.
    int timeDevicePortId = 0; // one signed byte: 0xFF is -1, no time device
    fbTimeDeviceMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbTimeDeviceMsg_t)
    QUELT_MSG_CONTENTS(signedByte(timeDevicePortId))
};

class fbSystemAlarmsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 5;
    double timestamp = 0;
    // One alarm word here, two in fbAlarmsMsg_t, so the two messages can't be read with the same
    // layout.
    quint32 alarms = 0;
    fbSystemAlarmsMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbSystemAlarmsMsg_t)
    QUELT_MSG_CONTENTS(timestamp, alarms)
};

class fbAlarmsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 6;
    double timestamp = 0;
    // General alarms go before device alarms. Both words have the same width, so a swapped order
    // would not show up as a read error.
    quint32 generalAlarms = 0;
    quint32 deviceAlarms = 0;
    fbAlarmsMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbAlarmsMsg_t)
    QUELT_MSG_CONTENTS(timestamp, generalAlarms, deviceAlarms)
};

// Which of the device's message types have been seen, one bit each.
class fbDataReceivedMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 7;
    // Must match the width of received. A larger number without a wider type would let undefined
    // shifts through the range checks.
    static constexpr unsigned BitCount = 64;
    // Bit i stands for message type i: types 0 and 5 seen give 0x01 | 0x20 = 0x21. A new message
    // has none seen.
    unsigned long long received = 0;
    fbDataReceivedMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbDataReceivedMsg_t)
    QUELT_MSG_CONTENTS(received)

    // Bits at or above 64 do not exist: setting one changes nothing and
    // reading one gives false.
    void setMessageReceived(unsigned i);
    bool messageReceived(unsigned i) const;
};

class fbSerialPortCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 8;
    bool isOpen = false;
    // Listed member by member below, so a member added to serialPortCfg_t is not sent until it is
    // added to the list as well.
    serialPortCfg_t cfg;
    fbSerialPortCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbSerialPortCfgMsg_t)
    QUELT_MSG_CONTENTS(isOpen, cfg.speed, cfg.charSize, cfg.parity, cfg.stopBits, cfg.flowControl, cfg.text,
                       cfg.useRts)
};

class fbDeviceCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 9;
    bool isInput = false;
    std::string deviceType;
    fbDeviceCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbDeviceCfgMsg_t)
    QUELT_MSG_CONTENTS(isInput, deviceType)
};

// A device's name and its type travel in two messages, 10 and 9, so a receiver may know one before
// the other.
class fbDeviceNameMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 10;
    std::string deviceName;
    fbDeviceNameMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbDeviceNameMsg_t)
    QUELT_MSG_CONTENTS(deviceName)
};

class fbPortLockMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 11;
    // The braces give it a defined start; set the real lock state before sending.
    portLock_t lockState{};
    fbPortLockMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbPortLockMsg_t)
    QUELT_MSG_CONTENTS(lockState)
};

class fbUploadMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 12;
    uploadStatus_t status{};
    fbUploadMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbUploadMsg_t)
    QUELT_MSG_CONTENTS(status)
};

class fbSettingsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 13;
    // A new message says load, so set the action before reporting anything else.
    settingsAction_t action = settingsLoad;
    fbSettingsMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbSettingsMsg_t)
    QUELT_MSG_CONTENTS(action)
};

class fbLogCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 15;
    // Tells which log channel cfg belongs to. It starts as the raw channel, so set it together
    // with cfg.
    logChannelType_t channel = logChannelRaw;
    logCfg_t cfg;
    fbLogCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbLogCfgMsg_t)
    QUELT_MSG_CONTENTS(channel, cfg)
};

class fbCsvOutputCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 16;
    csvOutputCfg_t cfg;
    fbCsvOutputCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbCsvOutputCfgMsg_t)
    QUELT_MSG_CONTENTS(cfg)
};

class fbFirmwareUpdateStateMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 17;
    // State and description go together in this message; the percentage has its own, type 18, and
    // can be sent without repeating the text.
    firmwareUpdateState_t state{};
    std::string desc;
    fbFirmwareUpdateStateMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbFirmwareUpdateStateMsg_t)
    QUELT_MSG_CONTENTS(state, desc)
};

class fbFirmwareUpdateProgressMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 18;
    // Stored and sent as given; the message does not limit it to 0 to 100.
    double percent = 0;
    fbFirmwareUpdateProgressMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbFirmwareUpdateProgressMsg_t)
    QUELT_MSG_CONTENTS(percent)
};

class fbElevationMaskMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 20;
    float mask = 0;
    fbElevationMaskMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbElevationMaskMsg_t)
    QUELT_MSG_CONTENTS(mask)
};

// One almanac record of a constellation; the five classes share this shape.
template <typename Almanac, unsigned TypeId> class fbAlmanacMsg_t : public msg_t
{
public:
    // The id tells a reader which almanac record follows, so it must stay tied to its record type:
    // 23 goes with almanacGps_t, 24 with almanacGlonass_t.
    static constexpr unsigned Type = TypeId;
    Almanac almanac;
    fbAlmanacMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbAlmanacMsg_t)
    QUELT_MSG_CONTENTS(almanac)
};

// Adds no members to the template. A change to the template's contents alters the format of all
// five almanac messages at once.
class fbAlmanacBeidouMsg_t : public fbAlmanacMsg_t<almanacBeidou_t, 21>
{
public:
    using fbAlmanacMsg_t::fbAlmanacMsg_t;
};

class fbAlmanacGalileoMsg_t : public fbAlmanacMsg_t<almanacGalileo_t, 22>
{
public:
    using fbAlmanacMsg_t::fbAlmanacMsg_t;
};

class fbAlmanacGpsMsg_t : public fbAlmanacMsg_t<almanacGps_t, 23>
{
public:
    using fbAlmanacMsg_t::fbAlmanacMsg_t;
};

class fbAlmanacGlonassMsg_t : public fbAlmanacMsg_t<almanacGlonass_t, 24>
{
public:
    using fbAlmanacMsg_t::fbAlmanacMsg_t;
};

class fbAlmanacSbasMsg_t : public fbAlmanacMsg_t<almanacSbas_t, 25>
{
public:
    using fbAlmanacMsg_t::fbAlmanacMsg_t;
};

class fbTimeDiffMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 28;
    // A signed number, so the offset can go either way; 0 is also what a new message holds.
    double offset = 0;
    fbTimeDiffMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbTimeDiffMsg_t)
    QUELT_MSG_CONTENTS(offset)
};

class fbNetPortCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 29;
    netPortCfg_t cfg;
    fbNetPortCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbNetPortCfgMsg_t)
    QUELT_MSG_CONTENTS(cfg)
};

// Status is apart from the configuration of type 29, so it can be reported again without resending
// the settings.
class fbNetPortStatusMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 30;
    netPortStatus_t status;
    fbNetPortStatusMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbNetPortStatusMsg_t)
    QUELT_MSG_CONTENTS(status)
};

// The activity lights of a network port, packed into one byte.
class fbNetPortActivityMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 31;
    bool sent = false;
    bool received = false;
    fbNetPortActivityMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbNetPortActivityMsg_t)
protected:
    // Both lights on gives 0x03, just received 0x02 and an idle port 0x00. If the byte can't be
    // read, both flags keep their state.
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

// Action 0 reports a load of the device's settings, 1 a save.
class fbDeviceSettingsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 32;
    // A plain byte, so values other than 0 and 1 are not rejected here; the reader has to deal
    // with them.
    unsigned char action = 0;
    std::string path;
    bool success = false;
    fbDeviceSettingsMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbDeviceSettingsMsg_t)
    QUELT_MSG_CONTENTS(action, path, success)
};

// Announces a server list; the servers follow one message each.
class fbPlvIpSummaryMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 33;
    // Tells the reader how many fbPlvIpServerMsg_t belong to the list, up to 65535; 0 announces an
    // empty list.
    unsigned short serverCount = 0;
    std::string id;
    std::string path;
    fbPlvIpSummaryMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbPlvIpSummaryMsg_t)
    QUELT_MSG_CONTENTS(serverCount, id, path)
};

class fbPlvIpServerMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 34;
    // The server's place in the announced list. It has the same width as serverCount, so the
    // places of a full list fit.
    unsigned short index = 0;
    plvIpServer_t server;
    fbPlvIpServerMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbPlvIpServerMsg_t)
    QUELT_MSG_CONTENTS(index, server)
};

class fbSnapshotMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 35;
    // The whole outcome is in this structure; there is no separate success flag beside it.
    snapshotResult_t result;
    fbSnapshotMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbSnapshotMsg_t)
    QUELT_MSG_CONTENTS(result)
};

class fbWebmonSiteCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 36;
    webmonSiteCfg_t cfg;
    fbWebmonSiteCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbWebmonSiteCfgMsg_t)
    QUELT_MSG_CONTENTS(cfg)
};

// The text travels only when the flag is false.
class fbWebmonServerCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 37;
    webmonServerCfg_t cfg;
    // False sends cfg, the flag and the text; true sends cfg and the flag alone, and a reused
    // message keeps its older text. Test the flag before using the text.
    bool flag = false;
    std::string text;
    fbWebmonServerCfgMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbWebmonServerCfgMsg_t)
protected:
    // Both must put the flag ahead of the text and test it the same way, or the reader looks for a
    // text that was not sent.
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

class fbRawAsciiMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 38;
    // Starts as the same type in both raw messages, so set it whenever the text is set.
    rawMsgType_t rawType = rawNmeaDtm;
    std::string text;
    fbRawAsciiMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbRawAsciiMsg_t)
    QUELT_MSG_CONTENTS(rawType, text)
};

class fbRawBinaryMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 39;
    rawMsgType_t rawType = rawNmeaDtm;
    // Gives just the number of bytes; the bytes themselves are not in the contents list.
    quint32 size = 0;
    fbRawBinaryMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbRawBinaryMsg_t)
    QUELT_MSG_CONTENTS(rawType, size)
};

class fbRotSampleSizeMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 40;
    // A new message holds 0, so fill in the actual size before sending.
    quint32 sampleSize = 0;
    fbRotSampleSizeMsg_t() : msg_t(CategoryFeedback, Type) {}
    QUELT_MSG_CONSTRUCTORS(fbRotSampleSizeMsg_t)
    QUELT_MSG_CONTENTS(sampleSize)
};

} // namespace quelt_common_qt
