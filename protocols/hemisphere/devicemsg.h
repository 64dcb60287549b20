#pragma once

#include <cstdint>

namespace hemisphere
{

// The kinds of unit a receiver's output stream is cut into. The numbers are
// part of the interface.
enum deviceMsgType_t : std::uint32_t {
    deviceMsgUnframed = 0, // anything else: noise, partial output after a reset
    deviceMsgBinary = 1,   // "$BIN" binary frame
    deviceMsgNmea = 2,     // NMEA 0183 sentence
    deviceMsgTss = 3,      // TSS1 motion record
};

// How far the bytes at a unit's start agree with its kind.
enum deviceMsgState_t : std::uint32_t {
    // Not a unit of this kind; the size tells how far the test went.
    deviceMsgInvalid = 0,
    // Agrees so far but does not end inside the range; covers the whole range.
    deviceMsgIncomplete = 1,
    // A whole unit; the size is its length.
    deviceMsgComplete = 2,
};

// One unit of a receiver's stream: a kind, a state and the unit's extent in
// the caller's buffer, which it points into without copying. A copy points at
// the same bytes. This base class is itself the unit of unframed bytes: its
// decode takes the whole range as one unit.
class deviceMsg_t
{
public:
    deviceMsg_t();
    deviceMsg_t(const deviceMsg_t &other) = default;
    deviceMsg_t &operator=(const deviceMsg_t &other) = default;
    virtual ~deviceMsg_t();

    // Frames the unit that starts at `data` within the next `length` bytes.
    virtual void decode(const unsigned char *data, unsigned length);

    deviceMsgType_t type() const { return type_; }
    deviceMsgState_t state() const { return state_; }
    const unsigned char *data() const { return data_; }
    const char *charData() const { return reinterpret_cast<const char *>(data_); }
    unsigned size() const { return size_; }

protected:
    explicit deviceMsg_t(deviceMsgType_t type);

    void setData(const unsigned char *data, unsigned size);
    void setState(deviceMsgState_t state);

private:
    deviceMsgType_t type_;
    deviceMsgState_t state_ = deviceMsgInvalid;
    const unsigned char *data_ = nullptr;
    unsigned size_ = 0;
};

} // namespace hemisphere
