#pragma once

#include "protocols/nmea/group.h"
#include "protocols/reader/fieldprinter.h"

namespace zorvnmea_reader
{

// Prints a whole GSV group once, when its last sentence arrives: fields
// sats_in_view, sv_prn, elevation, azimuth and snr, the last four with one
// value per satellite across the group's sentences. The record is a const
// zorvnmea::nmea_t*, as for the sentence printers.
class gsvGroupPrinter_t : public zorvreader::fieldPrinter_t
{
public:
    gsvGroupPrinter_t();

    // Offers the sentence to the group; true when it completed the group.
    bool initRecord(const void *record) override;
    void print(const void *record, unsigned level, unsigned field) override;

private:
    zorvnmea::gsv_group_t m_group;
};

} // namespace zorvnmea_reader
