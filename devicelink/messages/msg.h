#pragma once

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// One controller message: its category, type and port id plus contents that
// the concrete message class writes and reads itself.
//
// Frame (little-endian): STX, L (u16), type (u16), port id (u8), category
// (u8), contents, CRC-16 over type..contents, ETX; L = 4 + contents length.
class msg_t
{
public:
    static constexpr unsigned char STX = 0x02;
    static constexpr unsigned char ETX = 0x03;
    static constexpr unsigned int ENVELOPE_PREFIX_SIZE = 3; // STX and L
    static constexpr unsigned int ENVELOPE_SUFFIX_SIZE = 3; // CRC and ETX
    static constexpr unsigned int ENVELOPE_SIZE = 6;

    // Categories.
    static constexpr unsigned int CategoryCommand = 1;
    static constexpr unsigned int CategoryFeedback = 2;
    static constexpr unsigned int CategoryData = 3;
    static constexpr unsigned int CategoryDevice = 4;

    // The port id of the controller itself.
    static constexpr unsigned int ControllerPortId = 255;

    msg_t(unsigned int category, unsigned int type);
    msg_t(const msg_t &other) = default;
    msg_t &operator=(const msg_t &other) = default;
    virtual ~msg_t();

    unsigned int category() const { return m_category; }
    unsigned int type() const { return m_type; }     // the low 16 bits travel
    unsigned int portId() const { return m_portId; } // the low 8 bits travel
    void setPortId(unsigned int portId) { m_portId = portId; }

    // The contents; a message without contents writes and reads nothing.
    virtual void encodeContents(msgEncoder_t &encoder) const;
    virtual void decodeContents(msgDecoder_t &decoder);

    // CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, no reflection,
    // no final XOR.
    static unsigned short calcChecksum(const unsigned char *data, unsigned len);

private:
    unsigned int m_category;
    unsigned int m_type;
    unsigned int m_portId;
};

} // namespace quelt_common_qt
