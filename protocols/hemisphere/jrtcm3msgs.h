/*
 * Types the RTCM 3 setting replies by subcommand. The base reads field 1; one derived class reads
 * the antenna name and two share a list of message types from field 2 on. Types stay text
 * throughout, since names such as "MSM4" stand beside numbers such as "1005".
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>
#include <vector>

namespace hemisphere
{

// "$>JRTCM3": the RTCM 3 antenna name and message types, by subcommand in field 1.
class jrtcm3Msg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JRTCM3";
    static inline const std::string cmdANTNAME = "ANTNAME";
    static inline const std::string cmdEXCLUDE = "EXCLUDE";
    static inline const std::string cmdINCLUDE = "INCLUDE";
    // Has no message class of its own below.
    static inline const std::string cmdNULLANT = "NULLANT";
    // Kept as strings so that they can be compared directly with the entries of msgTypes().
    static inline const std::string msg1004 = "1004";
    static inline const std::string msg1005 = "1005";
    static inline const std::string msg1006 = "1006";
    static inline const std::string msg1007 = "1007";
    static inline const std::string msg1008 = "1008";
    static inline const std::string msg1012 = "1012";
    static inline const std::string msg1033 = "1033";
    static inline const std::string msgMSM2 = "MSM2";
    static inline const std::string msgMSM3 = "MSM3";
    static inline const std::string msgMSM4 = "MSM4";

    explicit jrtcm3Msg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jrtcm3MsgType, format) {}
    jrtcm3Msg_t(const jrtcm3Msg_t &other) = default;

    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    jrtcm3Msg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// Replies that list message types from field 2 on.
class jrtcm3TypesMsg_t : public jrtcm3Msg_t
{
public:
    // Copying is public although building from a format is not, so a leaf can still be copied into
    // this type.
    jrtcm3TypesMsg_t(const jrtcm3TypesMsg_t &other) = default;
    // Empty when the reply lists none.
    std::vector<std::string> msgTypes() const { return getFields(2); }

protected:
    jrtcm3TypesMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : jrtcm3Msg_t(type, format) {}
};

class jrtcm3AntNameMsg_t : public jrtcm3Msg_t
{
public:
    explicit jrtcm3AntNameMsg_t(const quelt::nmeaFormat_t &format) : jrtcm3Msg_t(jrtcm3AntNameMsgType, format)
    {
    }
    jrtcm3AntNameMsg_t(const jrtcm3AntNameMsg_t &other) = default;

    // Returns the name as text, without checking it against a list of known antennas.
    bool decodeAntennaName(std::string &name) const { return textAt(2, name); }
};

// Differs from the EXCLUDE message by its tag alone: both give their list through msgTypes(), so
// the caller must keep track of which one it holds.
class jrtcm3IncludeMsg_t : public jrtcm3TypesMsg_t
{
public:
    explicit jrtcm3IncludeMsg_t(const quelt::nmeaFormat_t &format)
        : jrtcm3TypesMsg_t(jrtcm3IncludeMsgType, format)
    {
    }
    jrtcm3IncludeMsg_t(const jrtcm3IncludeMsg_t &other) = default;
};

class jrtcm3ExcludeMsg_t : public jrtcm3TypesMsg_t
{
public:
    explicit jrtcm3ExcludeMsg_t(const quelt::nmeaFormat_t &format)
        : jrtcm3TypesMsg_t(jrtcm3ExcludeMsgType, format)
    {
    }
    jrtcm3ExcludeMsg_t(const jrtcm3ExcludeMsg_t &other) = default;
};

} // namespace hemisphere
