// Feeds arbitrary bytes to the sentence validator, whole and line by line.
#include "protocols/nmea/validator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    zorvnmea::validator_t validator;
    validator.validate(text, static_cast<unsigned>(size));
    validator.valid_str();
    size_t start = 0;
    while (start < size) {
        const void *lf = std::memchr(text + start, '\n', size - start);
        // The line feed stays part of its line, and a last line without one ends at size. Either
        // way end is beyond start, so the loop finishes. One validator serves all calls, so
        // anything it keeps carries over between them.
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - text) + 1 : size;
        validator.validate(text + start, static_cast<unsigned>(end - start));
        validator.valid_str();
        start = end;
    }
    return 0;
}
