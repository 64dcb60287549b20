#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvcommon
{

// A compact record for sparse sets of numbered values:
//
//   2 bytes   B, the size of the key bitmap (big-endian)
//   B bytes   the key bitmap: key k is present when bit 0x80 >> (k % 8) of
//             byte k / 8 is set
//   rest      for every present key in ascending order, each value added
//             under it, big-endian (strings as a 16-bit length and bytes)
//
// Values carry no tag or length: writer and reader must agree on the type of
// every key's value.

// The largest key a 16-bit bitmap size can describe (65535 * 8 - 1).
constexpr unsigned maxKeyListKey = 524279;

// Reads a key bitmap owned by the caller.
class keyList_t
{
public:
    keyList_t();
    keyList_t(const unsigned char *data, unsigned size);
    keyList_t(const keyList_t &other);
    keyList_t &operator=(const keyList_t &other);
    ~keyList_t();

    void init(const unsigned char *data, unsigned size);

    bool isSet(unsigned key) const;
    // The smallest present key above `key` (from 0 when `key` is negative),
    // -1 when there is none.
    int nextKey(int key) const;
    // The largest key the bitmap can hold, -1 for an empty bitmap.
    int maxKey() const;
    std::vector<unsigned> getKeys() const;

    const unsigned char *data() const;
    unsigned size() const;

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// Builds a key bitmap; its last byte is never zero.
class keyListEncoder_t
{
public:
    keyListEncoder_t();
    keyListEncoder_t(const keyListEncoder_t &other);
    keyListEncoder_t &operator=(const keyListEncoder_t &other);
    ~keyListEncoder_t();

    // A key above maxKeyListKey is a programmer error.
    void addKey(unsigned key);
    void removeKey(unsigned key);
    void build();
    void clear();

    // Null unless built and non-empty; the size is 0 unless built.
    const unsigned char *data() const;
    unsigned size() const;

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// Builds a key/value record. A value that cannot be stored (a string over
// 65535 bytes, a failed allocation) leaves the record empty after build()
// until clear(), so that a broken record is never handed out.
class keyValueListEncoder_t
{
public:
    keyValueListEncoder_t();
    keyValueListEncoder_t(const keyValueListEncoder_t &) = delete;
    keyValueListEncoder_t &operator=(const keyValueListEncoder_t &) = delete;
    ~keyValueListEncoder_t();

    // Adding a key twice stores a second value under it, read after the first.
    template <typename T> void add(unsigned key, T value);
    // May be called again after further add() calls: rebuilds the record.
    void build();
    void clear();

    // The whole record; null and 0 while it is empty.
    const unsigned char *data() const;
    unsigned size() const;
    const unsigned char *keyData() const;
    unsigned keyDataSize() const;
    const unsigned char *valueData() const;
    unsigned valueDataSize() const;

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// Reads a key/value record. Present keys are decoded in ascending order,
// each as often as values were added under it. A value that runs past the
// end of the bytes reads as zero (or an empty string) and sets hasError();
// nothing is ever read outside the given bytes.
class keyValueList_t
{
public:
    keyValueList_t();
    // Fewer than 2 bytes, or fewer than the bitmap size claims, give an
    // empty list.
    keyValueList_t(const unsigned char *data, unsigned size);
    keyValueList_t(const keyValueList_t &) = delete;
    keyValueList_t &operator=(const keyValueList_t &) = delete;
    ~keyValueList_t();

    void init(const unsigned char *data, unsigned size);
    // Bitmap and values apart, as keyData()/valueData() of an encoder give them.
    void init(const unsigned char *keys, unsigned keySize, const unsigned char *values, unsigned valueSize);
    // Starts the key sequence again; the value position stays where it is.
    void initDecode();

    // The next value: of the next present key after the last decoded one, or
    // a further value of the last decoded key. Any other key is a programmer
    // error.
    template <typename T> T decode(unsigned key_);

    // A value ran past the end of the bytes since the last init().
    bool hasError() const;

    std::vector<unsigned> getKeys() const;
    keyList_t keyList() const;

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

#define ZORVCOMMON_KEYVALUE_TYPES(X)                                                                         \
    X(signed char)                                                                                           \
    X(unsigned char)                                                                                         \
    X(short)                                                                                                 \
    X(unsigned short)                                                                                        \
    X(int)                                                                                                   \
    X(unsigned int)                                                                                          \
    X(long long)                                                                                             \
    X(unsigned long long)                                                                                    \
    X(long)                                                                                                  \
    X(unsigned long)                                                                                         \
    X(float)                                                                                                 \
    X(double)                                                                                                \
    X(std::string)

#define ZORVCOMMON_KEYVALUE_EXTERN(T)                                                                        \
    extern template void keyValueListEncoder_t::add<T>(unsigned, T);                                         \
    extern template T keyValueList_t::decode<T>(unsigned);
ZORVCOMMON_KEYVALUE_TYPES(ZORVCOMMON_KEYVALUE_EXTERN)
#undef ZORVCOMMON_KEYVALUE_EXTERN

} // namespace zorvcommon
