#include "decoding/framework/textutil.h"

namespace quelt
{

std::string toUpper(const std::string &text)
{
    std::string result(text);
    for (char &c : result) {
        // The C locale's toupper, without depending on the process locale.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

} // namespace quelt
