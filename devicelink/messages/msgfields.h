#pragma once

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <QList>
#include <set>
#include <string>

// Helpers that let a message class name its contents once: the same list of
// members drives writing and reading, so the two cannot drift apart.
namespace quelt_common_qt
{

template <typename... T> void encodeFields(msgEncoder_t &enc, const T &...fields)
{
    (enc << ... << fields);
}

template <typename... T> void decodeFields(msgDecoder_t &dec, T &&...fields)
{
    (dec >> ... >> fields);
}

// A string that travels with at most `maxLen` bytes; on reading the rest of
// a longer text is skipped.
template <typename S> struct boundedString_t {
    S &text;
    unsigned maxLen;
};

template <typename S> boundedString_t<S> bounded(S &text, unsigned maxLen)
{
    return {text, maxLen};
}

template <typename S> msgEncoder_t &operator<<(msgEncoder_t &enc, const boundedString_t<S> &s)
{
    enc.encodeString(s.text, s.maxLen);
    return enc;
}

inline msgDecoder_t &operator>>(msgDecoder_t &dec, boundedString_t<std::string> s)
{
    dec.decodeString(s.text, s.maxLen);
    return dec;
}

// An int that travels as its low byte and reads back sign-extended, so
// that -1 survives the trip.
template <typename I> struct signedByte_t {
    I &value;
};

template <typename I> signedByte_t<I> signedByte(I &value)
{
    return {value};
}

inline msgEncoder_t &operator<<(msgEncoder_t &enc, signedByte_t<const int> b)
{
    return enc << static_cast<unsigned char>(b.value);
}

inline msgDecoder_t &operator>>(msgDecoder_t &dec, signedByte_t<int> b)
{
    signed char byte = 0;
    if (dec.decodeBlob(&byte, 1))
        b.value = byte;
    return dec;
}

// A list behind a one-byte count; a sender keeps to 255 entries. Reading
// empties the list and appends each entry read whole.
template <typename T> msgEncoder_t &operator<<(msgEncoder_t &enc, const QList<T> &list)
{
    const unsigned char count = static_cast<unsigned char>(list.size());
    enc << count;
    for (int i = 0; i < count; ++i)
        enc << list.at(i);
    return enc;
}

template <typename T> msgDecoder_t &operator>>(msgDecoder_t &dec, QList<T> &list)
{
    list.clear();
    unsigned char count = 0;
    dec >> count;
    for (unsigned i = 0; i < count && !dec.error(); ++i) {
        T entry{};
        dec >> entry;
        if (!dec.error())
            list.append(entry);
    }
    return dec;
}

// A set of one-byte numbers behind a one-byte count, in ascending order.
msgEncoder_t &operator<<(msgEncoder_t &enc, const std::set<unsigned char> &set);
msgDecoder_t &operator>>(msgDecoder_t &dec, std::set<unsigned char> &set);

} // namespace quelt_common_qt

// The constructors that every message class has besides its default one:
// one that reads the message from a decoder's frame, copying, and a virtual
// destructor.
#define QUELT_MSG_CONSTRUCTORS(Class)                                                                        \
    explicit Class(quelt_common_qt::msgDecoder_t &decoder) : Class()                                         \
    {                                                                                                        \
        decoder >> *this;                                                                                    \
    }                                                                                                        \
    Class(const Class &) = default;                                                                          \
    Class &operator=(const Class &) = default;                                                               \
    ~Class() override = default;

// The contents of a command or feedback message, in wire order.
#define QUELT_MSG_CONTENTS(...)                                                                              \
protected:                                                                                                   \
    void encodeContents(quelt_common_qt::msgEncoder_t &enc) const override                                   \
    {                                                                                                        \
        quelt_common_qt::encodeFields(enc, __VA_ARGS__);                                                     \
    }                                                                                                        \
    void decodeContents(quelt_common_qt::msgDecoder_t &dec) override                                         \
    {                                                                                                        \
        quelt_common_qt::decodeFields(dec, __VA_ARGS__);                                                     \
    }                                                                                                        \
                                                                                                             \
public:

// The data of a data message after its time header, in wire order.
#define QUELT_DATA_FIELDS(...)                                                                               \
protected:                                                                                                   \
    void encodeData(quelt_common_qt::msgEncoder_t &enc) const override                                       \
    {                                                                                                        \
        quelt_common_qt::encodeFields(enc, __VA_ARGS__);                                                     \
    }                                                                                                        \
    void decodeData(quelt_common_qt::msgDecoder_t &dec) override                                             \
    {                                                                                                        \
        quelt_common_qt::decodeFields(dec, __VA_ARGS__);                                                     \
    }                                                                                                        \
                                                                                                             \
public:
