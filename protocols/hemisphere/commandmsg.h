#pragma once

#include "decoding/framework/nmeamsg.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// The kind of a command reply, one value per reply class. The numbers are
// part of the interface; the gaps are not used.
enum commandMsgType_t : unsigned {
    jairMsgType = 1,
    jattMsgType = 2,
    jattCogTauMsgType = 3,
    jattCsepMsgType = 4,
    jattExactMsgType = 5,
    jattFlipBrdMsgType = 6,
    jattGyroAidMsgType = 7,
    jattHBiasMsgType = 8,
    jattHighMpMsgType = 9,
    jattHrTauMsgType = 10,
    jattHTauMsgType = 11,
    jattLevelMsgType = 12,
    jattMsepMsgType = 13,
    jattMoveBasMsgType = 14,
    jattNegTiltMsgType = 15,
    jattNmeaHeMsgType = 16,
    jattPBiasMsgType = 17,
    jattPTauMsgType = 18,
    jattRollMsgType = 19,
    jattSpdTauMsgType = 21,
    jattTiltAidMsgType = 22,
    jbaudMsgType = 23,
    jdiffMsgType = 24,
    jdiffxMsgType = 25,
    jdiffxSourceMsgType = 26,
    jdiffxTypeMsgType = 27,
    jdiffxAvailableMsgType = 28,
    jdiffxIncludeMsgType = 29,
    jdiffxExcludeMsgType = 30,
    jdiffxGnssOutMsgType = 31,
    jflashMsgType = 32,
    jflashDirFilenameMsgType = 33,
    jflashFileClosedMsgType = 34,
    jflashFileOpenedMsgType = 35,
    jflashOpenFilenameMsgType = 36,
    jflashNoFileOpenMsgType = 37,
    jflashFreeSpaceMsgType = 38,
    jflashConnectedMsgType = 39,
    jflashDisconnectedMsgType = 40,
    jgeoMsgType = 41,
    jiMsgType = 42,
    jlbeamMsgType = 44,
    jlbeamSelectedSatMsgType = 45,
    jlbeamSatInfoMsgType = 46,
    jmodeMsgType = 47,
    jnmeaMsgType = 48,
    jnmeaBdsOffsetMsgType = 49,
    jnmeaGgaAllGnssMsgType = 50,
    jnmeaPrecisionMsgType = 51,
    jphoenixMsgType = 52,
    jprnMsgType = 53,
    jqueryMsgType = 54,
    jraimMsgType = 55,
    jrtcm3MsgType = 56,
    jrtcm3AntNameMsgType = 57,
    jrtcm3IncludeMsgType = 58,
    jrtcm3ExcludeMsgType = 59,
    jrtkMsgType = 60,
    jrtk1MsgType = 61,
    jrtk5MsgType = 62,
    jrtk6MsgType = 63,
    jrtk17MsgType = 64,
    jrtk18MsgType = 65,
    jrtk28MsgType = 66,
    jshowMsgType = 67,
    jshowAgeMsgType = 68,
    jshowAirMsgType = 69,
    jshowAltMsgType = 70,
    jshowAscMsgType = 71,
    jshowBaudMsgType = 72,
    jshowBinMsgType = 73,
    jshowConfMsgType = 74,
    jshowDiffMsgType = 75,
    jshowFreqMsgType = 76,
    jshowLimitMsgType = 77,
    jshowMaskMsgType = 78,
    jshowPosMsgType = 79,
    jshowThisPortMsgType = 80,
    jsignalMsgType = 81,
    jsmoothMsgType = 82,
    jsysverMsgType = 83,
    jtMsgType = 84,
    jtauMsgType = 85,
    jversionMsgType = 86,
    jwaasprnMsgType = 87,
    psatMsgType = 88,
    psatGbsMsgType = 89,
    psatRtkProgMsgType = 90,
    psatRtkStatMsgType = 91,
    psatSmartBaseMsgType = 92,
    rd1MsgType = 93,
};

// Base of every reply of the receiver to a text command: "$>" and the
// command name ("$>JATT"), or "$JQUERY", "$PSAT", "$RD1", in field 0.
// A reply keeps a pointer to the checked sentence it was made from and reads
// its fields on demand, so that nmeaFormat_t must outlive it. Getters return
// false for a missing or unreadable field; their output is then not to be
// relied on. Angles come in radians, everything else in the units sent.
class commandMsg_t : public quelt::nmeaMsg_t
{
public:
    static inline const std::string tokenYES = "YES";
    static inline const std::string tokenNO = "NO";
    static inline const std::string tokenAUTO = "AUTO";
    static inline const std::string tokenALL = "ALL";
    static inline const std::string tokenNONE = "NONE";
    static inline const std::string tokenOTHER = "OTHER";
    static inline const std::string tokenSAVE = "SAVE";
    static inline const std::string tokenFILE = "FILE";
    static inline const std::string tokenPORTA = "PORTA";
    static inline const std::string tokenPORTB = "PORTB";
    static inline const std::string tokenPORTC = "PORTC";
    static inline const std::string tokenPORTD = "PORTD";
    static inline const std::string tokenPORTU = "PORTU";

    commandMsg_t(const commandMsg_t &other) = default;
    ~commandMsg_t() override;

    commandMsgType_t commandMsgType() const { return commandMsgType_; }

protected:
    commandMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format);

    // "YES" or "NO", upper case only.
    bool decodeYesNo(const quelt::nmeaField_t &field, bool &value) const;
    // The unsigned decimal number 1 or 0 ("01" counts as 1).
    bool decodeOneZero(const quelt::nmeaField_t &field, bool &value) const;

    // Field readers by index, one per value kind; false for a missing field.
    bool textAt(unsigned index, std::string &value) const { return decodeField(index, value); }
    bool numberAt(unsigned index, double &value) const { return decodeField(index, value); }
    bool floatAt(unsigned index, float &value) const { return decodeField(index, value); }
    bool angleAt(unsigned index, double &radians) const { return decodeRadians(index, radians); }
    bool unsignedAt(unsigned index, unsigned &value) const { return decodeField(index, value); }
    bool hexAt(unsigned index, unsigned &value) const;
    bool yesNoAt(unsigned index, bool &value) const;
    bool oneZeroAt(unsigned index, bool &value) const;
    // True when some field from `first` on is exactly "AUTO".
    bool hasAutoFrom(unsigned first) const;

    // For replies that parse at construction: the kept value when its bit
    // of the presence mask is set.
    template <typename T> static bool copyIfPresent(uint32_t present, uint32_t bit, const T &member, T &out)
    {
        if (!(present & bit))
            return false;
        out = member;
        return true;
    }

private:
    commandMsgType_t commandMsgType_;
};

} // namespace hemisphere
