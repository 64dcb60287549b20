/*
 * Collects GSV sentences into a group and prints the satellites of the whole group field by field.
 * The group is the state that initRecord and print share: initRecord feeds it and returns true
 * when a GSV sentence completes it, and print then reads the group, not the record, for its own
 * level. Higher levels go to the base printer.
 */
#include "protocols/nmea-reader/gsvgroupprinter.h"

#include "base/common/angleunits.h"
#include "protocols/reader/cprint.h"

#include <algorithm>

namespace zorvnmea_reader
{

using zorvreader::printValue;

namespace
{

using zorvcommon::DegreesPerRadian;
constexpr unsigned SATELLITES_PER_SENTENCE = 4;

} // namespace

// The order of the names is the field numbering that print switches on, so both must change
// together.
gsvGroupPrinter_t::gsvGroupPrinter_t()
{
    addFields(std::vector<std::string>{"sats_in_view", "sv_prn", "elevation", "azimuth", "snr"});
}

bool gsvGroupPrinter_t::initRecord(const void *record)
{
    if (!fieldPrinter_t::initRecord(record) || !record)
        return false;
    const auto &sentence = *static_cast<const zorvnmea::nmea_t *>(record);
    // A sentence the group ignores leaves a complete group complete; it must
    // not print that group a second time.
    const std::string address = sentence.address();
    // Only the last three characters count, so "GPGSV" and "GLGSV" both match. The size test comes
    // first because size() - 3 would wrap on a shorter address and compare would throw.
    const bool member = address.size() >= 3 && address.compare(address.size() - 3, 3, "GSV") == 0;
    m_group.add_message(sentence);
    return member && m_group.group_complete();
}

void gsvGroupPrinter_t::print(const void *record, unsigned level, unsigned field)
{
    if (level != 0) {
        fieldPrinter_t::print(record, level - 1, field);
        return;
    }
    unsigned count = 0;
    if (!m_group.sats_in_view(count)) {
        printValue("* ");
        return;
    }
    // The count is printed as reported, before the limit below is applied.
    if (field == 0) {
        printValue("%u ", count);
        return;
    }
    // A damaged count must not print millions of values: no more satellites
    // than the group's sentences can hold.
    count = std::min(count, SATELLITES_PER_SENTENCE * m_group.num_messages());
    // With a reported count of 99 and three messages, the limit leaves min(99, 4 * 3) = 12 passes;
    // a count of 11 stays 11. The index runs across the whole group, starting at 0.
    for (unsigned i = 0; i < count; ++i) {
        unsigned u = 0;
        double d = 0;
        bool ok = false;
        switch (field) {
        case 1:
            // The getter runs in a statement of its own, so u is filled before it is passed on. A
            // missing value still prints "* ", which keeps the columns of the four satellite
            // fields aligned.
            ok = m_group.sv_id(u, i);
            ok ? printValue("%.2u ", u) : printValue("* ");
            break;
        case 2:
            ok = m_group.elevation(d, i);
            ok ? printValue("%.2f ", d * DegreesPerRadian) : printValue("* ");
            break;
        case 3:
            ok = m_group.azimuth(d, i);
            ok ? printValue("%.2f ", d * DegreesPerRadian) : printValue("* ");
            break;
        case 4:
            ok = m_group.snr(u, i);
            ok ? printValue("%.2u ", u) : printValue("* ");
            break;
        default:
            return;
        }
    }
}

} // namespace zorvnmea_reader
