/*
 * Builds and reads compact records in which a bitmap tells which numbered values are present and
 * the values follow in key order. When writing, add() encodes each value at a running offset and
 * notes where it went; build() then joins bitmap size, bitmap and values, sorted by key. When
 * reading, init() splits the record again and decode() walks both parts in step: the bitmap gives
 * the key expected next, the offset gives its bytes. The bitmap reader keeps the caller's pointer,
 * so those bytes must outlive it and its copies.
 */
#include "base/common/keyValueList.h"

#include "base/common/binarycodec.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace zorvcommon
{

namespace
{

// Key 10 lies in byte 1 under the mask 0x80 >> 2 = 0x20. A null bitmap or a key past the end
// counts as absent, and both tests must come before the byte is read.
bool bitSet(const unsigned char *bitmap, unsigned size, unsigned key)
{
    return bitmap && key / 8 < size && (bitmap[key / 8] & (0x80u >> (key % 8))) != 0;
}

} // namespace

// ---------------------------------------------------------------- keyList_t

struct keyList_t::private_t {
    const unsigned char *data = nullptr;
    unsigned size = 0;
};

keyList_t::keyList_t() : m_d(std::make_unique<private_t>()) {}

keyList_t::keyList_t(const unsigned char *data, unsigned size) : keyList_t()
{
    init(data, size);
}

keyList_t::keyList_t(const keyList_t &other) : m_d(std::make_unique<private_t>(*other.m_d)) {}

keyList_t &keyList_t::operator=(const keyList_t &other)
{
    *m_d = *other.m_d;
    return *this;
}

keyList_t::~keyList_t() = default;

void keyList_t::init(const unsigned char *data, unsigned size)
{
    m_d->data = data;
    // A null pointer forces the size to 0. nextKey() relies on this: it reads through the pointer
    // without a null test of its own.
    m_d->size = data ? size : 0;
}

bool keyList_t::isSet(unsigned key) const
{
    return bitSet(m_d->data, m_d->size, key);
}

// Scans bit by bit but jumps over zero bytes. With the bytes 00 20 and key -1, k starts at 0, the
// empty byte moves it to 7, the loop steps to 8, and the bit 0x20 is met at k = 10. The 64-bit
// counter keeps size * 8 and key + 1 from overflowing.
int keyList_t::nextKey(int key) const
{
    const std::int64_t last = std::int64_t(m_d->size) * 8;
    for (std::int64_t k = key < 0 ? 0 : std::int64_t(key) + 1; k < last; ++k) {
        const unsigned byte = m_d->data[k / 8];
        if (byte == 0) {
            k |= 7; // skip the rest of an empty byte
            continue;
        }
        if (byte & (0x80u >> (k % 8)))
            return static_cast<int>(k);
    }
    return -1;
}

int keyList_t::maxKey() const
{
    // Two bytes give 15; an empty bitmap gives 0 * 8 - 1 = -1.
    return static_cast<int>(std::int64_t(m_d->size) * 8 - 1);
}

std::vector<unsigned> keyList_t::getKeys() const
{
    std::vector<unsigned> keys;
    for (int key = nextKey(-1); key >= 0; key = nextKey(key))
        keys.push_back(static_cast<unsigned>(key));
    return keys;
}

const unsigned char *keyList_t::data() const
{
    return m_d->data;
}

unsigned keyList_t::size() const
{
    return m_d->size;
}

// --------------------------------------------------------- keyListEncoder_t

struct keyListEncoder_t::private_t {
    std::vector<unsigned char> bitmap;
    // Only gates data() and size(). build() copies nothing, so keys added or removed afterwards
    // show through at once.
    bool built = false;
};

keyListEncoder_t::keyListEncoder_t() : m_d(std::make_unique<private_t>()) {}

keyListEncoder_t::keyListEncoder_t(const keyListEncoder_t &other)
    : m_d(std::make_unique<private_t>(*other.m_d))
{
}

keyListEncoder_t &keyListEncoder_t::operator=(const keyListEncoder_t &other)
{
    *m_d = *other.m_d;
    return *this;
}

keyListEncoder_t::~keyListEncoder_t() = default;

void keyListEncoder_t::addKey(unsigned key)
{
    // The bitmap size is a 16-bit field of the record.
    assert(key <= maxKeyListKey);
    if (key > maxKeyListKey)
        return;
    // Grows just far enough for the key: 10 needs 10 / 8 + 1 = 2 bytes. New bytes are zero, so the
    // keys in between stay absent.
    if (m_d->bitmap.size() < key / 8 + 1)
        m_d->bitmap.resize(key / 8 + 1, 0);
    m_d->bitmap[key / 8] |= static_cast<unsigned char>(0x80u >> (key % 8));
}

void keyListEncoder_t::removeKey(unsigned key)
{
    if (key / 8 < m_d->bitmap.size())
        m_d->bitmap[key / 8] &= static_cast<unsigned char>(~(0x80u >> (key % 8)));
    // Trimming keeps the last byte non-zero. With keys 3 and 10 set, removing 10 empties byte 1
    // and the bitmap shrinks to one byte; removing 3 as well leaves none.
    while (!m_d->bitmap.empty() && m_d->bitmap.back() == 0)
        m_d->bitmap.pop_back();
}

void keyListEncoder_t::build()
{
    m_d->built = true;
}

void keyListEncoder_t::clear()
{
    m_d->bitmap.clear();
    m_d->built = false;
}

const unsigned char *keyListEncoder_t::data() const
{
    // The pointer goes into the vector, so a later addKey() that grows the bitmap can leave it
    // dangling.
    return m_d->built && !m_d->bitmap.empty() ? m_d->bitmap.data() : nullptr;
}

unsigned keyListEncoder_t::size() const
{
    return m_d->built ? static_cast<unsigned>(m_d->bitmap.size()) : 0;
}

// ---------------------------------------------------- keyValueListEncoder_t

namespace
{
// The first two bytes of the value encoder are left for the bitmap size.
constexpr unsigned firstValueOffset = 2;
} // namespace

struct keyValueListEncoder_t::private_t {
    // Where one added value lies in the value encoder. Values are stored in the order of the add()
    // calls, and these entries let build() put them in key order.
    struct entry_t {
        unsigned key;
        unsigned offset;
        unsigned length;
    };

    keyListEncoder_t keys;
    encoder_t values;
    std::vector<entry_t> entries;
    unsigned nextOffset = firstValueOffset;
    std::string record;
    unsigned recordBitmapSize = 0;
};

keyValueListEncoder_t::keyValueListEncoder_t() : m_d(std::make_unique<private_t>()) {}

keyValueListEncoder_t::~keyValueListEncoder_t() = default;

template <typename T> void keyValueListEncoder_t::add(unsigned key, T value)
{
    const unsigned length = m_d->values.encode<T>(m_d->nextOffset, value);
    m_d->keys.addKey(key);
    m_d->entries.push_back({key, m_d->nextOffset, length});
    m_d->nextOffset += length;
}

void keyValueListEncoder_t::build()
{
    // Has to come before keys.size(), which gives 0 until the bitmap is built.
    m_d->keys.build();
    m_d->record.clear();
    const unsigned bitmapSize = m_d->keys.size();
    m_d->recordBitmapSize = bitmapSize;
    // Fills the two bytes that add() left free by starting at firstValueOffset. The cast loses
    // nothing, as addKey() takes no key that needs more than 65535 bitmap bytes.
    m_d->values.encode<unsigned short>(0, static_cast<unsigned short>(bitmapSize));
    // A value that could not be stored has made the encoder invalid.
    if (!m_d->values.isValid())
        return;
    // This is the exact final size, since nextOffset already counts the two size bytes. One
    // unsigned short of 7 under key 10 gives 00 02, 00 20, 00 07: bitmap size 2 plus nextOffset 4
    // makes 6 bytes.
    m_d->record.reserve(std::size_t(bitmapSize) + m_d->nextOffset);
    const char *values = reinterpret_cast<const char *>(m_d->values.data());
    m_d->record.append(values, firstValueOffset);
    if (bitmapSize > 0)
        m_d->record.append(reinterpret_cast<const char *>(m_d->keys.data()), bitmapSize);

    std::vector<private_t::entry_t> sorted = m_d->entries;
    // The sort must be stable: values added under the same key have to keep their order, because
    // the reader gets them back one after the other.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const private_t::entry_t &a, const private_t::entry_t &b) { return a.key < b.key; });
    for (const private_t::entry_t &entry : sorted)
        m_d->record.append(values + entry.offset, entry.length);
}

void keyValueListEncoder_t::clear()
{
    m_d->keys.clear();
    m_d->values.clear();
    m_d->entries.clear();
    m_d->nextOffset = firstValueOffset;
    m_d->record.clear();
}

const unsigned char *keyValueListEncoder_t::data() const
{
    return m_d->record.empty() ? nullptr : reinterpret_cast<const unsigned char *>(m_d->record.data());
}

unsigned keyValueListEncoder_t::size() const
{
    return static_cast<unsigned>(m_d->record.size());
}

const unsigned char *keyValueListEncoder_t::keyData() const
{
    return m_d->record.empty() ? nullptr : data() + 2;
}

unsigned keyValueListEncoder_t::keyDataSize() const
{
    // The stored bitmap size may be left from an earlier build, so it counts only while there is a
    // record.
    return m_d->record.empty() ? 0 : m_d->recordBitmapSize;
}

const unsigned char *keyValueListEncoder_t::valueData() const
{
    return m_d->record.empty() ? nullptr : data() + 2 + keyDataSize();
}

unsigned keyValueListEncoder_t::valueDataSize() const
{
    return m_d->record.empty() ? 0 : size() - 2 - keyDataSize();
}

// ----------------------------------------------------------- keyValueList_t

struct keyValueList_t::private_t {
    keyList_t keys;
    decoder_t values;
    unsigned offset = 0;
    int lastKey = -1;
    bool error = false;
};

keyValueList_t::keyValueList_t() : m_d(std::make_unique<private_t>()) {}

keyValueList_t::keyValueList_t(const unsigned char *data, unsigned size) : keyValueList_t()
{
    init(data, size);
}

keyValueList_t::~keyValueList_t() = default;

void keyValueList_t::init(const unsigned char *data, unsigned size)
{
    const decoder_t record(data, size);
    unsigned short bitmapSize = 0;
    // The size check keeps size - 2 - bitmapSize below from wrapping around. A record of 3 bytes
    // claiming a 2-byte bitmap needs at least 4 and is taken as empty.
    if (!data || !record.decode(0, bitmapSize) || std::uint64_t(bitmapSize) + 2 > size) {
        init(nullptr, 0, nullptr, 0);
        return;
    }
    init(data + 2, bitmapSize, data + 2 + bitmapSize, size - 2 - bitmapSize);
}

void keyValueList_t::init(const unsigned char *keys, unsigned keySize, const unsigned char *values,
                          unsigned valueSize)
{
    m_d->keys.init(keys, keySize);
    m_d->values.init(values, values ? valueSize : 0);
    m_d->offset = 0;
    m_d->lastKey = -1;
    m_d->error = false;
}

void keyValueList_t::initDecode()
{
    m_d->lastKey = -1;
}

template <typename T> T keyValueList_t::decode(unsigned key_)
{
    // With keys 3 and 10 present, decode(3) finds 3 as next and moves lastKey there. A second
    // decode(3) sees 10 as next, so it must match lastKey and takes a further value of key 3.
    const int next = m_d->keys.nextKey(m_d->lastKey);
    if (next >= 0 && static_cast<unsigned>(next) == key_)
        m_d->lastKey = next;
    else
        assert(static_cast<int>(key_) == m_d->lastKey);

    T value{};
    const unsigned taken = m_d->values.decode(m_d->offset, value);
    // The offset stays where it was after a failure, and the error flag holds until the next
    // init().
    if (taken == 0) {
        m_d->error = true;
        return T{};
    }
    m_d->offset += taken;
    return value;
}

bool keyValueList_t::hasError() const
{
    return m_d->error;
}

std::vector<unsigned> keyValueList_t::getKeys() const
{
    return m_d->keys.getKeys();
}

keyList_t keyValueList_t::keyList() const
{
    return m_d->keys;
}

// The template bodies live in this source file, so each type in the list needs an explicit
// instantiation here; the header declares the same ones extern.
#define ZORVCOMMON_KEYVALUE_INSTANTIATE(T)                                                                   \
    template void keyValueListEncoder_t::add<T>(unsigned, T);                                                \
    template T keyValueList_t::decode<T>(unsigned);
ZORVCOMMON_KEYVALUE_TYPES(ZORVCOMMON_KEYVALUE_INSTANTIATE)
#undef ZORVCOMMON_KEYVALUE_INSTANTIATE

} // namespace zorvcommon
