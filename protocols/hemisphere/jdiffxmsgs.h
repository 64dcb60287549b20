/*
 * Types the differential-correction replies by subcommand. The base reads field 1, and the derived
 * classes read the rest in one of three shapes: a single word in field 2, an open-ended list from
 * field 2 on, or a constellation with its switch. The caller chooses the class from the
 * subcommand, since the constructors here do not check it.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>
#include <vector>

namespace hemisphere
{

// "$>JDIFFX": the differential source, correction types and constellations,
// by subcommand in field 1.
class jdiffxMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JDIFFX";
    static inline const std::string cmdAVAILABLE = "AVAILABLE";
    static inline const std::string cmdEXCLUDE = "EXCLUDE";
    static inline const std::string cmdINCLUDE = "INCLUDE";
    static inline const std::string cmdGNSSOUT = "GNSSOUT";
    static inline const std::string cmdSOURCE = "SOURCE";
    static inline const std::string cmdTYPE = "TYPE";
    // Names to compare with the constellations that jdiffxGnssOutMsg_t returns.
    static inline const std::string constelGPS = "GPS";
    static inline const std::string constelGLONASS = "GLONASS";
    static inline const std::string constelBEIDOU = "BEIDOU";

    explicit jdiffxMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jdiffxMsgType, format) {}
    jdiffxMsg_t(const jdiffxMsg_t &other) = default;

    // Read this on the general message first; its word decides which derived class fits the reply.
    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    jdiffxMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// Replies that list correction types from field 2 on.
class jdiffxTypesMsg_t : public jdiffxMsg_t
{
public:
    jdiffxTypesMsg_t(const jdiffxTypesMsg_t &other) = default;
    // Empty when the reply lists none.
    std::vector<std::string> decodeTypes() const { return getFields(2); }

protected:
    // Protected, because the list shape is shared by three subcommands and the leaf has to say
    // which one it is.
    jdiffxTypesMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : jdiffxMsg_t(type, format) {}
};

class jdiffxSourceMsg_t : public jdiffxMsg_t
{
public:
    explicit jdiffxSourceMsg_t(const quelt::nmeaFormat_t &format) : jdiffxMsg_t(jdiffxSourceMsgType, format)
    {
    }
    jdiffxSourceMsg_t(const jdiffxSourceMsg_t &other) = default;

    // Returned as the receiver's own word, not mapped to an enum, so the caller must cope with
    // names it does not know.
    bool decodeSource(std::string &source) const { return textAt(2, source); }
};

class jdiffxTypeMsg_t : public jdiffxMsg_t
{
public:
    explicit jdiffxTypeMsg_t(const quelt::nmeaFormat_t &format) : jdiffxMsg_t(jdiffxTypeMsgType, format) {}
    jdiffxTypeMsg_t(const jdiffxTypeMsg_t &other) = default;

    // One type, in contrast to the lists of jdiffxTypesMsg_t.
    bool decodeType(std::string &type) const { return textAt(2, type); }
};

class jdiffxAvailableMsg_t : public jdiffxTypesMsg_t
{
public:
    explicit jdiffxAvailableMsg_t(const quelt::nmeaFormat_t &format)
        : jdiffxTypesMsg_t(jdiffxAvailableMsgType, format)
    {
    }
    jdiffxAvailableMsg_t(const jdiffxAvailableMsg_t &other) = default;
};

// Has the same layout as the EXCLUDE reply with the opposite meaning, so the tag must be right.
class jdiffxIncludeMsg_t : public jdiffxTypesMsg_t
{
public:
    explicit jdiffxIncludeMsg_t(const quelt::nmeaFormat_t &format)
        : jdiffxTypesMsg_t(jdiffxIncludeMsgType, format)
    {
    }
    jdiffxIncludeMsg_t(const jdiffxIncludeMsg_t &other) = default;
};

class jdiffxExcludeMsg_t : public jdiffxTypesMsg_t
{
public:
    explicit jdiffxExcludeMsg_t(const quelt::nmeaFormat_t &format)
        : jdiffxTypesMsg_t(jdiffxExcludeMsgType, format)
    {
    }
    jdiffxExcludeMsg_t(const jdiffxExcludeMsg_t &other) = default;
};

// Two shapes share this reply: one constellation with its switch (fields 2
// and 3), or the list of all constellations; the caller picks the getter.
class jdiffxGnssOutMsg_t : public jdiffxMsg_t
{
public:
    explicit jdiffxGnssOutMsg_t(const quelt::nmeaFormat_t &format) : jdiffxMsg_t(jdiffxGnssOutMsgType, format)
    {
    }
    jdiffxGnssOutMsg_t(const jdiffxGnssOutMsg_t &other) = default;

    bool decodeSingleConstellation(std::string &constellation) const { return textAt(2, constellation); }
    // Meaningful for the single form. Its return value reports whether field 3 could be read, not
    // whether the output is on.
    bool decodeEnabled(bool &enabled) const { return yesNoAt(3, enabled); }
    // Does not detect the single form: "GNSSOUT,GPS,YES" would give the list "GPS", "YES".
    std::vector<std::string> decodeAllConstellations() const { return getFields(2); }
};

} // namespace hemisphere
