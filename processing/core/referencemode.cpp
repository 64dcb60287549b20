/*
 * Converts reference modes to and from their display and configuration strings through one table,
 * which both directions search row by row. A new mode needs a row here, or its strings come out
 * empty and its text parses to referenceModeNone.
 */
#include "processing/core/referencemode.h"

namespace corvel
{

namespace
{

struct referenceModeRow_t {
    referenceMode_t mode;
    QString displayString;
    std::string configString;
};

const referenceModeRow_t referenceModeTable[] = {
    {referenceStaticKnown, QStringLiteral("Static Known"), "static_known"},
    {referenceStaticUnknown, QStringLiteral("Static Unknown"), "static_unknown"},
    {referenceDynamic, QStringLiteral("Dynamic"), "dynamic"},
};

const referenceModeRow_t *findRow(referenceMode_t mode)
{
    for (const referenceModeRow_t &row : referenceModeTable) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

} // namespace

const QString &toString(referenceMode_t mode)
{
    // The function returns a reference, so the empty result has to outlive the call.
    static const QString empty;
    const referenceModeRow_t *row = findRow(mode);
    return row ? row->displayString : empty;
}

const std::string &configString(referenceMode_t mode)
{
    static const std::string empty;
    const referenceModeRow_t *row = findRow(mode);
    return row ? row->configString : empty;
}

referenceMode_t referenceModeFromString(const QString &text)
{
    for (const referenceModeRow_t &row : referenceModeTable) {
        if (row.displayString == text)
            return row.mode;
    }
    // Reached for an empty text too, as no row holds an empty string. The reverse holds as well:
    // referenceModeNone has no row, so its string is empty.
    return referenceModeNone;
}

referenceMode_t referenceModeFromConfigString(const std::string &text)
{
    for (const referenceModeRow_t &row : referenceModeTable) {
        if (row.configString == text)
            return row.mode;
    }
    return referenceModeNone;
}

} // namespace corvel
