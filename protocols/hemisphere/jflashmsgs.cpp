/*
 * Tells the mass-storage replies apart by their wording and extracts the values that need parsing.
 * subtype() goes from exact words through known phrases to a file-name test, and its result tells
 * which message class suits the reply. The two decoders then take a file name from field 1 or a
 * byte count from field 2, writing their output just on success.
 */
#include "protocols/hemisphere/jflashmsgs.h"

#include <limits>

namespace hemisphere
{

namespace
{

const std::string connected = "CONNECTED";
const std::string disconnected = "DISCONNECTED";
const std::string freeSpace = "FREESPACE";
const std::string fileClosed = "CLOSE mass_storage:";
const std::string fileOpened = "OPEN mass_storage:";
const std::string noFileOpen = "NO FILE OPEN";
const std::string massStorage = "mass_storage:";

// An 8.3 name: no blank or reserved character, 1 to 8 characters before
// the last dot (or in all when there is none), at most 3 after it.
bool isShortFilename(const std::string &text)
{
    if (text.find_first_of(" []<>:;\",+=?/\\") != std::string::npos)
        return false;
    const size_t dot = text.rfind('.');
    const size_t stem = dot == std::string::npos ? text.size() : dot;
    // "LOG1.BIN" has its dot at 4, so the stem is 4 and the extension 8 - 4 - 1 = 3.
    const size_t extension = dot == std::string::npos ? 0 : text.size() - dot - 1;
    return stem >= 1 && stem <= 8 && extension <= 3;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

jflashMsg_t::subtype_t jflashMsg_t::subtype() const
{
    const quelt::nmeaField_t *f = field(1);
    if (!f)
        return subtypeNone;
    const std::string &text = f->toString();
    // The order matters: an opened file's text also holds "mass_storage:".
    if (text == connected)
        return subtypeConnected;
    if (text == disconnected)
        return subtypeDisconnected;
    if (text == freeSpace)
        return subtypeFreeSpace;
    // A search, not an equality test, so text around the phrase does not matter.
    if (text.find(fileClosed) != std::string::npos)
        return subtypeFileClosed;
    if (text.find(fileOpened) != std::string::npos)
        return subtypeFileOpened;
    if (text.find(noFileOpen) != std::string::npos)
        return subtypeNoFileOpen;
    if (text.find(massStorage) != std::string::npos)
        return subtypeOpenFilename;
    // Tested last because it is the loosest rule: any short word without reserved characters
    // passes.
    if (isShortFilename(text))
        return subtypeDirFilename;
    return subtypeNone;
}

bool jflashFilenameMsg_t::decodeOpenFilename(std::string &name) const
{
    const quelt::nmeaField_t *f = field(1);
    if (!f)
        return false;
    const std::string &text = f->toString();
    const size_t slash = text.rfind('\\');
    if (slash == std::string::npos)
        return false;
    // A backslash at the very end gives an empty name and still returns true.
    name = text.substr(slash + 1);
    return true;
}

bool jflashFreeSpaceMsg_t::decodeFreeSpace(uint64_t &bytes) const
{
    const quelt::nmeaField_t *f = field(2);
    if (!f)
        return false;
    const std::string &text = f->toString();
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    const size_t digits = pos;
    uint64_t number = 0;
    constexpr uint64_t limit = std::numeric_limits<uint64_t>::max();
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const unsigned digit = static_cast<unsigned>(text[pos] - '0');
        // Tests before multiplying, as unsigned overflow would wrap silently. After
        // 1844674407370955161 a digit 5 just fits the maximum, while a 6 is refused.
        if (number > (limit - digit) / 10)
            return false;
        number = number * 10 + digit;
    }
    // No digit was read, which is also where a minus sign ends up.
    if (pos == digits)
        return false;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    size_t wordEnd = pos;
    while (wordEnd < text.size() && !isBlank(text[wordEnd]))
        ++wordEnd;
    // The unit must match in full and in lower case; whatever follows that word is ignored.
    if (text.compare(pos, wordEnd - pos, "bytes") != 0)
        return false;
    bytes = number;
    return true;
}

} // namespace hemisphere
