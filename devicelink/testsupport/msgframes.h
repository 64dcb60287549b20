#pragma once

#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <QByteArray>
#include <gtest/gtest.h>

// Frames and contents for the controller message tests.
namespace quelt_msg_test
{

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text); // blanks between the bytes are skipped
}

// A frame around raw header bytes (type, port id, category; fewer bytes
// make a frame whose L is below 4) and contents, its L and CRC computed here.
inline QByteArray frameOf(const QByteArray &typePortCategory, const QByteArray &contents)
{
    const QByteArray body = typePortCategory + contents;
    const unsigned short crc = quelt_common_qt::msg_t::calcChecksum(
        reinterpret_cast<const unsigned char *>(body.constData()), unsigned(body.size()));
    QByteArray frame;
    frame.append('\x02').append(char(body.size() & 0xFF)).append(char(body.size() >> 8)).append(body);
    frame.append(char(crc & 0xFF)).append(char(crc >> 8)).append('\x03');
    return frame;
}

// A frame with the given header and contents.
inline QByteArray frameOf(unsigned category, unsigned type, unsigned portId, const QByteArray &contents)
{
    QByteArray header;
    header.append(char(type & 0xFF))
        .append(char((type >> 8) & 0xFF))
        .append(char(portId))
        .append(char(category));
    return frameOf(header, contents);
}

inline QByteArray encodeFrame(const quelt_common_qt::msg_t &msg)
{
    quelt_common_qt::msgEncoder_t enc;
    enc << msg;
    return enc.frame();
}

// The contents of a message's frame: after the 7 header bytes, before the
// CRC and ETX.
inline QByteArray contentsOf(const quelt_common_qt::msg_t &msg)
{
    const QByteArray frame = encodeFrame(msg);
    return frame.mid(7, frame.size() - 10);
}

inline unsigned initOn(quelt_common_qt::msgDecoder_t &dec, const QByteArray &bytes)
{
    return dec.init(bytes.constData(), unsigned(bytes.size()));
}

// A decoder on a frame that it keeps alive: the decoder only points into
// the bytes it was given.
struct heldFrame_t {
    QByteArray bytes;
    quelt_common_qt::msgDecoder_t dec;
    explicit heldFrame_t(const QByteArray &frame) : bytes(frame) { initOn(dec, bytes); }
};

// Checks a sent command's header and decodes its contents into a message.
template <typename Msg> Msg decodeSent(const QByteArray &frame, unsigned portId)
{
    heldFrame_t held(frame);
    EXPECT_TRUE(held.dec.envelopeValid());
    EXPECT_EQ(held.dec.category(), quelt_common_qt::msg_t::CategoryCommand);
    EXPECT_EQ(held.dec.type(), Msg::Type);
    EXPECT_EQ(held.dec.portId(), portId);
    Msg msg(held.dec);
    EXPECT_FALSE(held.dec.error());
    return msg;
}

} // namespace quelt_msg_test
