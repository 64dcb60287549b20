#pragma once

#include <QString>
#include <string>
#include <vector>

namespace quelt_common_qt
{

// Reads the numbers of the second blank-separated word ("firmware 3.10.2b"
// gives 3, 10, 2); false when there is no second word or no number in it.
bool parseVersion(const std::string &text, std::vector<unsigned> &out);

// "1.2.3[.4...]"; false (and an empty text) with fewer than three numbers.
bool buildVersion(QString &out, const std::vector<unsigned> &numbers);

// -1, 0 or 1 in lexicographic order; a proper prefix sorts first.
int versionCompare(const std::vector<unsigned> &a, const std::vector<unsigned> &b);

} // namespace quelt_common_qt
