#pragma once

// A type table with every NMEA printer, as a tool would register them: each
// sentence printer under its formatter's name with the sentence type as
// record id, and the GSV group printer as "GSVGROUP" under the GSV type.
#include "protocols/nmea-reader/gsvgroupprinter.h"
#include "protocols/nmea-reader/sentenceprinters.h"
#include "protocols/nmea/nmeatype.h"
#include "protocols/reader/typetable.h"

namespace zorvnmea_reader_test
{

inline void addEveryPrinter(zorvreader::typeTable_t &table)
{
    using namespace zorvnmea;
    using namespace zorvnmea_reader;
    const auto add = [&table](nmea_type_t type, zorvreader::fieldPrinter_t *printer) {
        table.addType(nmea_type_name(type), static_cast<int>(type), printer);
    };
    add(NMEA_ACK, new ackPrinter_t);
    add(NMEA_ALR, new alrPrinter_t);
    add(NMEA_DPT, new dptPrinter_t);
    add(NMEA_GGA, new ggaPrinter_t);
    add(NMEA_GLL, new gllPrinter_t);
    add(NMEA_GSA, new gsaPrinter_t);
    add(NMEA_GST, new gstPrinter_t);
    add(NMEA_GSV, new gsvPrinter_t);
    add(NMEA_HDG, new hdgPrinter_t);
    add(NMEA_HDT, new hdtPrinter_t);
    add(NMEA_MWD, new mwdPrinter_t);
    add(NMEA_MWV, new mwvPrinter_t);
    add(NMEA_RMC, new rmcPrinter_t);
    add(NMEA_ROT, new rotPrinter_t);
    add(NMEA_RPM, new rpmPrinter_t);
    add(NMEA_THS, new thsPrinter_t);
    add(NMEA_TTM, new ttmPrinter_t);
    add(NMEA_VDM, new vdmPrinter_t);
    add(NMEA_VDO, new vdmPrinter_t);
    add(NMEA_VTG, new vtgPrinter_t);
    add(NMEA_ZDA, new zdaPrinter_t);
    table.addType("GSVGROUP", static_cast<int>(NMEA_GSV), new gsvGroupPrinter_t);
}

} // namespace zorvnmea_reader_test
