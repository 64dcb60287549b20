/*
 * Models replies that have to be recognised by content. A caller wraps the reply in the base
 * class, asks subtype() for its shape and then builds the matching derived class, which brings the
 * getter for that shape, if it has one. The derived constructors here do not repeat the test.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// "$>JFLASH": the removable mass-storage logging. The replies carry no
// subcommand; their shape is told from the text of field 1 (subtype()).
class jflashMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JFLASH";
    // The cmd and subcmd words belong to the commands; apart from FREESPACE, subtype() does not
    // look for them as field 1 of a reply.
    static inline const std::string cmdDIR = "DIR";
    static inline const std::string cmdFILE = "FILE";
    static inline const std::string cmdFREESPACE = "FREESPACE";
    static inline const std::string cmdNOTIFY = "NOTIFY";
    static inline const std::string cmdQUERYCONNECT = "QUERYCONNECT";
    static inline const std::string subcmdCONNECT = "CONNECT";
    static inline const std::string subcmdOPEN = "OPEN";
    static inline const std::string subcmdNAME = "NAME";
    static inline const std::string subcmdCLOSE = "CLOSE";

    // These are shapes of a reply and not the commandMsgType_t tags, so the caller has to map one
    // to the other.
    enum subtype_t {
        // Covers both a missing field 1 and a text that fits no known shape.
        subtypeNone = 0,
        subtypeDirFilename = 1,
        subtypeFileClosed = 2,
        subtypeFileOpened = 3,
        subtypeOpenFilename = 4,
        subtypeNoFileOpen = 5,
        subtypeFreeSpace = 6,
        subtypeConnected = 7,
        subtypeDisconnected = 8,
    };

    explicit jflashMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jflashMsgType, format) {}
    jflashMsg_t(const jflashMsg_t &other) = default;

    // Works on the text afresh at each call, so keep the result if it is needed repeatedly.
    subtype_t subtype() const;

protected:
    jflashMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// Replies that name a log file as "...mass_storage:...\NAME" in field 1.
class jflashFilenameMsg_t : public jflashMsg_t
{
public:
    jflashFilenameMsg_t(const jflashFilenameMsg_t &other) = default;
    // The text after the last backslash of field 1; false without one.
    bool decodeOpenFilename(std::string &name) const;

protected:
    jflashFilenameMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : jflashMsg_t(type, format)
    {
    }
};

// One file name of a directory listing.
class jflashDirFilenameMsg_t : public jflashMsg_t
{
public:
    explicit jflashDirFilenameMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashDirFilenameMsgType, format)
    {
    }
    jflashDirFilenameMsg_t(const jflashDirFilenameMsg_t &other) = default;

    // Returns field 1 as text without repeating the 8.3 name test; that test is made in subtype().
    bool decodeDirFilename(std::string &name) const { return textAt(1, name); }
};

// Offers no file name: it derives from jflashMsg_t directly, unlike the opened message.
class jflashFileClosedMsg_t : public jflashMsg_t
{
public:
    explicit jflashFileClosedMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashFileClosedMsgType, format)
    {
    }
    jflashFileClosedMsg_t(const jflashFileClosedMsg_t &other) = default;
};

// Announces an opening; the name is cut from the path by the inherited decodeOpenFilename().
class jflashFileOpenedMsg_t : public jflashFilenameMsg_t
{
public:
    explicit jflashFileOpenedMsg_t(const quelt::nmeaFormat_t &format)
        : jflashFilenameMsg_t(jflashFileOpenedMsgType, format)
    {
    }
    jflashFileOpenedMsg_t(const jflashFileOpenedMsg_t &other) = default;
};

// Same path layout as the opened message but without the "OPEN" phrase, which is why subtype()
// must test for that phrase first.
class jflashOpenFilenameMsg_t : public jflashFilenameMsg_t
{
public:
    explicit jflashOpenFilenameMsg_t(const quelt::nmeaFormat_t &format)
        : jflashFilenameMsg_t(jflashOpenFilenameMsgType, format)
    {
    }
    jflashOpenFilenameMsg_t(const jflashOpenFilenameMsg_t &other) = default;
};

// The counterpart of jflashOpenFilenameMsg_t when no log is open; the type itself is the whole
// answer.
class jflashNoFileOpenMsg_t : public jflashMsg_t
{
public:
    explicit jflashNoFileOpenMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashNoFileOpenMsgType, format)
    {
    }
    jflashNoFileOpenMsg_t(const jflashNoFileOpenMsg_t &other) = default;
};

class jflashFreeSpaceMsg_t : public jflashMsg_t
{
public:
    explicit jflashFreeSpaceMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashFreeSpaceMsgType, format)
    {
    }
    jflashFreeSpaceMsg_t(const jflashFreeSpaceMsg_t &other) = default;

    // Field 2 as "<number> bytes". A minus sign is refused rather than
    // wrapped into a huge amount of space.
    bool decodeFreeSpace(uint64_t &bytes) const;
};

// Carries no value; the tag holds the state.
class jflashConnectedMsg_t : public jflashMsg_t
{
public:
    explicit jflashConnectedMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashConnectedMsgType, format)
    {
    }
    jflashConnectedMsg_t(const jflashConnectedMsg_t &other) = default;
};

// subtype() compares the whole word, so "DISCONNECTED" is not mistaken for the "CONNECTED" inside
// it.
class jflashDisconnectedMsg_t : public jflashMsg_t
{
public:
    explicit jflashDisconnectedMsg_t(const quelt::nmeaFormat_t &format)
        : jflashMsg_t(jflashDisconnectedMsgType, format)
    {
    }
    jflashDisconnectedMsg_t(const jflashDisconnectedMsg_t &other) = default;
};

} // namespace hemisphere
