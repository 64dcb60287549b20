/*
 * Defines the commands as classes derived from msg_t, each passing CategoryCommand and its own
 * Type number to the base. A message with a fixed set of fields lists them in QUELT_MSG_CONTENTS.
 * Where the fields depend on an action, a flag or a count, the class overrides encodeContents and
 * decodeContents instead, and the two must mirror each other. A sender creates a message, fills
 * its public fields and then has it encoded; no class here checks the values first.
 */
#pragma once

#include "devicelink/messages/bufferref.h"
#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/messages/msgfields.h"
#include "devicelink/messages/rawmsg.h"
#include "devicelink/satellites/almanac.h"
#include "devicelink/settings/logcfg.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/serialportcfg.h"
#include "devicelink/settings/snapshot.h"
#include "devicelink/settings/webmoncfg.h"

#include <QList>
#include <string>

// The commands (category 1) that the client sends to the controller. Each
// can also be read back from a frame, as the controller or a test does.
namespace quelt_common_qt
{

// Has no fields of its own: the type number is the whole request.
class cmdInitUiMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 1;
    cmdInitUiMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdInitUiMsg_t)
};

class cmdTimeDeviceMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 2;
    // Ids that differ only above the low byte arrive alike, for example 1 and 257; -1 is sent as
    // the byte 0xFF.
    int timeDevicePortId = 0; // -1: none; travels as its low byte
    cmdTimeDeviceMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdTimeDeviceMsg_t)
    QUELT_MSG_CONTENTS(signedByte(timeDevicePortId))
};

// The line settings travel only without automatic detection.
class cmdSerialPortCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 3;
    // When true, speed, character size, parity and stop bits are left out of the frame. Flow
    // control and RTS use are sent in both cases, so they must be filled in even with detection
    // on.
    bool autoDetect = false;
    serialPortCfg_t cfg; // its text is not sent
    cmdSerialPortCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdSerialPortCfgMsg_t)
protected:
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

class cmdDeviceTypeCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 4;
    std::string deviceType;
    cmdDeviceTypeCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdDeviceTypeCfgMsg_t)
    QUELT_MSG_CONTENTS(deviceType)
};

// Laid out like cmdDeviceTypeCfgMsg_t, with a single string, so the type number alone tells the
// two apart.
class cmdDeviceNameMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 5;
    std::string deviceName;
    cmdDeviceNameMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdDeviceNameMsg_t)
    QUELT_MSG_CONTENTS(deviceName)
};

class cmdPortLockMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 6;
    // The braces value-initialise the field, so a message that nobody filled in does not send an
    // indeterminate value.
    portLock_t lockState{};
    cmdPortLockMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdPortLockMsg_t)
    QUELT_MSG_CONTENTS(lockState)
};

class cmdSettingsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 7;
    // A default-constructed message is a load request; any other action must be set explicitly.
    settingsAction_t action = settingsLoad;
    cmdSettingsMsg_t() : msg_t(CategoryCommand, Type) {}
    // Delegates to the default constructor, which sets the category and type. The parameter hides
    // the member of the same name, hence this->.
    explicit cmdSettingsMsg_t(settingsAction_t action) : cmdSettingsMsg_t() { this->action = action; }
    QUELT_MSG_CONSTRUCTORS(cmdSettingsMsg_t)
    QUELT_MSG_CONTENTS(action)
};

// Copies of the message share the buffer.
class cmdUploadMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 8;
    // Refilling the buffer after the message was copied also changes the copy, which matters if
    // that copy is still waiting to be sent. Give the next message a new bufferRef_t instead. The
    // byte count is 16 bits wide, so one message carries at most 65535 bytes.
    bufferRef_t buffer;
    cmdUploadMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdUploadMsg_t)
    QUELT_MSG_CONTENTS(buffer)
};

// Action 0 asks for the settings of a channel; 1 sets them.
class cmdLogCfgMsg_t : public msg_t
{
public:
    // The numbers jump from 8 to 10; no command here uses 9.
    static constexpr unsigned Type = 10;
    static constexpr unsigned char ActionQuery = 0;
    static constexpr unsigned char ActionSet = 1;
    // Starts as a query, so a message left at its defaults does not overwrite settings.
    unsigned char action = ActionQuery;
    logChannelType_t channel = logChannelRaw;
    logCfg_t cfg;
    cmdLogCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdLogCfgMsg_t)
protected:
    // Overridden by hand because the channel and its settings are written only for ActionSet.
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

class cmdCsvOutputCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 11;
    csvOutputCfg_t cfg;
    cmdCsvOutputCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdCsvOutputCfgMsg_t)
    QUELT_MSG_CONTENTS(cfg)
};

// Action 0 loads the device's settings from the path, 1 saves them there.
class cmdDeviceSettingsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 12;
    // The default is the loading action, so a sender that wants to save must set 1.
    unsigned char action = 0;
    std::string path;
    cmdDeviceSettingsMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdDeviceSettingsMsg_t)
    QUELT_MSG_CONTENTS(action, path)
};

// An empty id list asks for every almanac of the type.
class cmdAlmanacRequestMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 13;
    almanacType_t almanacType{};
    // Ids must stay within 0 to 255 to arrive unchanged: 300 would be received as 44. Order and
    // duplicates are kept as given.
    QList<unsigned int> ids; // each travels as its low byte
    cmdAlmanacRequestMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdAlmanacRequestMsg_t)
protected:
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

class cmdAlmanacImportGpsMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 14;
    // Holds a single almanac, so importing several takes one message for each.
    almanacGps_t almanac;
    cmdAlmanacImportGpsMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdAlmanacImportGpsMsg_t)
    QUELT_MSG_CONTENTS(almanac)
};

// Creates a network port (sent to the controller) or configures one (sent
// to the port).
class cmdNetPortCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 15;
    // Counted in bytes, so a text with multi-byte characters reaches the limit before its
    // twentieth character.
    static constexpr unsigned MaxDescLength = 20;
    std::string deviceType;
    std::string deviceName;
    std::string desc; // longer text is cut to MaxDescLength bytes
    netPortCfg_t cfg;
    // Holds ControllerPortId until the sender fills in another id.
    unsigned short newPortId = ControllerPortId;
    cmdNetPortCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdNetPortCfgMsg_t)
    QUELT_MSG_CONTENTS(deviceType, deviceName, bounded(desc, MaxDescLength), cfg, newPortId)
};

// Has no fields of its own, so nothing in its contents names the port to delete.
class cmdNetPortDeleteMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 16;
    cmdNetPortDeleteMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdNetPortDeleteMsg_t)
};

// An empty path asks for the controller's current server list.
class cmdPlvIpReadMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 17;
    std::string path;
    cmdPlvIpReadMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdPlvIpReadMsg_t)
    QUELT_MSG_CONTENTS(path)
};

// Carries one string, as cmdPlvIpReadMsg_t does. The frame contents look alike, so changing a Type
// number would make the receiver take one command for the other.
class cmdSatdefsReadMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 18;
    std::string path;
    cmdSatdefsReadMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdSatdefsReadMsg_t)
    QUELT_MSG_CONTENTS(path)
};

// Path and settings travel together, so the request is complete in one message and does not rely
// on settings sent earlier.
class cmdSnapshotMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 19;
    std::string path;
    snapshotSettings_t settings;
    cmdSnapshotMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdSnapshotMsg_t)
    QUELT_MSG_CONTENTS(path, settings)
};

class cmdWebmonSiteCfgMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 20;
    webmonSiteCfg_t cfg;
    cmdWebmonSiteCfgMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdWebmonSiteCfgMsg_t)
    QUELT_MSG_CONTENTS(cfg)
};

// Also a single string, but the field is declared as text where the neighbouring read commands
// declare a path.
class cmdWebmonServerCfgReadMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 21;
    std::string text;
    cmdWebmonServerCfgReadMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdWebmonServerCfgReadMsg_t)
    QUELT_MSG_CONTENTS(text)
};

class cmdRawFbSetMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 22;
    // The whole set travels in one message, not one raw message at a time.
    rawMsgSet_t set;
    cmdRawFbSetMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdRawFbSetMsg_t)
    QUELT_MSG_CONTENTS(set)
};

// Action 0 asks for the rate-of-turn sample size; 1 sets it.
class cmdRotSampleSizeMsg_t : public msg_t
{
public:
    static constexpr unsigned Type = 23;
    static constexpr unsigned char ActionQuery = 0;
    static constexpr unsigned char ActionSet = 1;
    // Starts as a query, so the sample size stays as it is unless ActionSet is chosen.
    unsigned char action = ActionQuery;
    // Written and read only with ActionSet; decoding a query leaves the field as it was. The
    // fixed-width type gives it the same range on every platform.
    quint32 sampleSize = 0;
    cmdRotSampleSizeMsg_t() : msg_t(CategoryCommand, Type) {}
    QUELT_MSG_CONSTRUCTORS(cmdRotSampleSizeMsg_t)
protected:
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
};

} // namespace quelt_common_qt
