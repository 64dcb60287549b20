// Reads arbitrary bytes as a key/value record. The value types follow from
// the key, as a real reader's would; no read may leave the given bytes, and a
// value that ran short must show in the error flag.
#include "base/common/keyValueList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zorvcommon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so that the sanitizers catch a read past the end.
    const std::vector<unsigned char> bytes(data, data + size);
    const unsigned length = static_cast<unsigned>(bytes.size());
    keyValueList_t list(length ? bytes.data() : nullptr, length);

    const keyList_t keys = list.keyList();
    const std::vector<unsigned> present = list.getKeys();
    if (!present.empty() && static_cast<int>(present.back()) > keys.maxKey())
        std::abort();

    std::size_t valueBytes = 0;
    for (const unsigned key : present) {
        switch (key % 5) {
        case 0:
            list.decode<unsigned char>(key);
            valueBytes += 1;
            break;
        case 1:
            list.decode<short>(key);
            valueBytes += 2;
            break;
        case 2:
            list.decode<float>(key);
            valueBytes += 4;
            break;
        case 3:
            list.decode<unsigned long long>(key);
            valueBytes += 8;
            break;
        default:
            valueBytes += list.decode<std::string>(key).size() + 2;
            break;
        }
    }
    // Without an error every value was read from the record's own bytes.
    if (!list.hasError() && !present.empty() && valueBytes > size)
        std::abort();
    return 0;
}
