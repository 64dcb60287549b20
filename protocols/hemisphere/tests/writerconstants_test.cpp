// The command identifiers of the writers and the keyword constants callers
// pass to them.
#include "protocols/hemisphere/fieldwriters.h"
#include "protocols/hemisphere/jdiffxmsgs.h"
#include "protocols/hemisphere/jrtcm3msgs.h"
#include "protocols/hemisphere/listwriters.h"
#include "protocols/hemisphere/singlereplies.h"
#include "protocols/hemisphere/subcommandwriters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using namespace hemisphere;

namespace
{

struct commandCase_t {
    // A factory and not a finished writer, so each row gets a fresh object when the loop reaches
    // it.
    std::function<std::unique_ptr<msgWriter_t>()> make;
    const char *id;
    // What a writer with nothing set writes.
    const char *fresh;
};

// Builds the factory for one writer class. The class must be default constructible and derive from
// msgWriter_t, since the returned pointer is converted to one to the base.
template <typename writer_t> std::function<std::unique_ptr<msgWriter_t>()> make()
{
    return [] { return std::make_unique<writer_t>(); };
}

TEST(writerIdentifiers, everyCommandAndItsEmptyForm)
{
    // Most fresh forms equal the bare identifier. Five do not: JASC and JBIN write two empty
    // fields, JRELAY and JTAU write one, and JPRN already writes EXCLUDE. The expected texts
    // contain neither a checksum nor a line end, so inserting a writer into a stream adds none.
    const commandCase_t cases[] = {
        {make<jageWriter_t>(), "$JAGE", "$JAGE"},
        {make<jairWriter_t>(), "$JAIR", "$JAIR"},
        {make<jaltWriter_t>(), "$JALT", "$JALT"},
        {make<jascWriter_t>(), "$JASC", "$JASC,,"},
        {make<jattWriter_t>(), "$JATT", "$JATT"},
        {make<jbaudWriter_t>(), "$JBAUD", "$JBAUD"},
        {make<jbinWriter_t>(), "$JBIN", "$JBIN,,"},
        {make<jbootWriter_t>(), "$JBOOT", "$JBOOT"},
        {make<jdiffWriter_t>(), "$JDIFF", "$JDIFF"},
        {make<jdiffxWriter_t>(), "$JDIFFX", "$JDIFFX"},
        {make<jflashWriter_t>(), "$JFLASH", "$JFLASH"},
        {make<jfreqWriter_t>(), "$JFREQ", "$JFREQ"},
        {make<jgeoWriter_t>(), "$JGEO", "$JGEO"},
        {make<jiWriter_t>(), "$JI", "$JI"},
        {make<jlbeamWriter_t>(), "$JLBEAM", "$JLBEAM"},
        {make<jmaskWriter_t>(), "$JMASK", "$JMASK"},
        {make<jmodeWriter_t>(), "$JMODE", "$JMODE"},
        {make<jnmeaWriter_t>(), "$JNMEA", "$JNMEA"},
        {make<joffWriter_t>(), "$JOFF", "$JOFF"},
        {make<jphoenixWriter_t>(), "$JPHOENIX", "$JPHOENIX"},
        {make<jprnWriter_t>(), "$JPRN", "$JPRN,EXCLUDE"},
        {make<jqueryWriter_t>(), "$JQUERY", "$JQUERY"},
        {make<jraimWriter_t>(), "$JRAIM", "$JRAIM"},
        {make<jrelayWriter_t>(), "$JRELAY", "$JRELAY,"},
        {make<jresetWriter_t>(), "$JRESET", "$JRESET"},
        {make<jrtcm3Writer_t>(), "$JRTCM3", "$JRTCM3"},
        {make<jrtkWriter_t>(), "$JRTK", "$JRTK"},
        {make<jsaveWriter_t>(), "$JSAVE", "$JSAVE"},
        {make<jshowWriter_t>(), "$JSHOW", "$JSHOW"},
        {make<jsignalWriter_t>(), "$JSIGNAL", "$JSIGNAL"},
        {make<jsmoothWriter_t>(), "$JSMOOTH", "$JSMOOTH"},
        {make<jsysverWriter_t>(), "$JSYSVER", "$JSYSVER"},
        {make<jtauWriter_t>(), "$JTAU", "$JTAU,"},
        {make<jtWriter_t>(), "$JT", "$JT"},
        {make<jwaasprnWriter_t>(), "$JWAASPRN", "$JWAASPRN"},
    };
    std::set<std::string> ids;
    for (const commandCase_t &c : cases) {
        // Names the command in any failure of this pass, which the loop would otherwise leave
        // unclear.
        SCOPED_TRACE(c.id);
        const std::unique_ptr<msgWriter_t> writer = c.make();
        EXPECT_EQ(writer->id(), c.id);
        std::ostringstream os;
        // Goes through the base class reference, so this also checks that the output is that of
        // the concrete writer.
        os << *writer;
        EXPECT_EQ(os.str(), c.fresh);
        ids.insert(writer->id());
    }
    // The table has 35 rows, and the set drops duplicates, so a smaller number means that two
    // writers share an identifier. A new row needs this count raised as well.
    EXPECT_EQ(ids.size(), 35u);
}

// The command is not the reply: "$JQUERY" names both, as two constants.
TEST(writerIdentifiers, queryCommandIsItsOwnConstant)
{
    const jqueryWriter_t query;
    // Compares the texts, while the next check compares addresses. The latter works because id()
    // returns a reference to a string; a returned temporary would have no address to take.
    EXPECT_EQ(query.id(), jqueryMsg_t::id);
    EXPECT_NE(&query.id(), &jqueryMsg_t::id);
}

struct constantCase_t {
    // A reference, so the table reads the class constant itself and makes no copy. A row must not
    // outlive the string it refers to.
    const std::string &constant;
    const char *text;
};

// Compares whole texts by value. A failure does not stop the loop, so one run reports every wrong
// constant of the list.
void expectConstants(std::initializer_list<constantCase_t> cases)
{
    for (const constantCase_t &c : cases)
        EXPECT_EQ(c.constant, c.text);
}

TEST(writerConstants, ascMessageNames)
{
    // Each row pairs a constant with the text expected in the command, spelled out a second time
    // so that a typing error in the constant is noticed.
    const constantCase_t names[] = {
        // clang-format off
        {jascWriter_t::msgIdGAGSA, "GAGSA"}, {jascWriter_t::msgIdGAGSV, "GAGSV"}, {jascWriter_t::msgIdGBGSA, "GBGSA"},
        {jascWriter_t::msgIdGBGSV, "GBGSV"}, {jascWriter_t::msgIdGLMLA, "GLMLA"}, {jascWriter_t::msgIdGLGGA, "GLGGA"},
        {jascWriter_t::msgIdGLGLL, "GLGLL"}, {jascWriter_t::msgIdGLGNS, "GLGNS"}, {jascWriter_t::msgIdGLGSA, "GLGSA"},
        {jascWriter_t::msgIdGLGSV, "GLGSV"}, {jascWriter_t::msgIdGNGGA, "GNGGA"}, {jascWriter_t::msgIdGNGLL, "GNGLL"},
        {jascWriter_t::msgIdGNGNS, "GNGNS"}, {jascWriter_t::msgIdGNGSA, "GNGSA"}, {jascWriter_t::msgIdGPALM, "GPALM"},
        {jascWriter_t::msgIdGPDTM, "GPDTM"}, {jascWriter_t::msgIdGPGBS, "GPGBS"}, {jascWriter_t::msgIdGPGGA, "GPGGA"},
        {jascWriter_t::msgIdGPGLL, "GPGLL"}, {jascWriter_t::msgIdGPGNS, "GPGNS"}, {jascWriter_t::msgIdGPGRS, "GPGRS"},
        {jascWriter_t::msgIdGPGSA, "GPGSA"}, {jascWriter_t::msgIdGPGST, "GPGST"}, {jascWriter_t::msgIdGPGSV, "GPGSV"},
        {jascWriter_t::msgIdGPHDG, "GPHDG"}, {jascWriter_t::msgIdGPHDM, "GPHDM"}, {jascWriter_t::msgIdGPHDT, "GPHDT"},
        {jascWriter_t::msgIdGPHEV, "GPHEV"}, {jascWriter_t::msgIdGPHPR, "GPHPR"}, {jascWriter_t::msgIdGPRMC, "GPRMC"},
        {jascWriter_t::msgIdGPROT, "GPROT"}, {jascWriter_t::msgIdGPRRE, "GPRRE"}, {jascWriter_t::msgIdGPVTG, "GPVTG"},
        {jascWriter_t::msgIdGPZDA, "GPZDA"}, {jascWriter_t::msgIdHEHDG, "HEHDG"}, {jascWriter_t::msgIdHEHDM, "HEHDM"},
        {jascWriter_t::msgIdHEHDT, "HEHDT"}, {jascWriter_t::msgIdHEROT, "HEROT"}, {jascWriter_t::msgIdCMR, "CMR"},
        {jascWriter_t::msgIdD1, "D1"},       {jascWriter_t::msgIdDFX, "DFX"},     {jascWriter_t::msgIdINTLT, "INTLT"},
        {jascWriter_t::msgIdPASHR, "PASHR"}, {jascWriter_t::msgIdPSAT, "PSAT"},   {jascWriter_t::msgIdPTSS1, "PTSS1"},
        {jascWriter_t::msgIdROX, "ROX"},     {jascWriter_t::msgIdRTCM, "RTCM"},   {jascWriter_t::msgIdRTCM3, "RTCM3"},
        {jascWriter_t::msgIdVIRTUAL, "VIRTUAL"},
        // clang-format on
    };
    // Collects the texts by value. A row entered twice would pass the comparison in the loop but
    // would leave only 48 entries.
    std::set<std::string> distinct;
    for (const constantCase_t &c : names) {
        EXPECT_EQ(c.constant, c.text);
        distinct.insert(c.constant);
    }
    // Sixteen rows of three and the single last one make 49; adding a name to the table means
    // changing this number too.
    EXPECT_EQ(distinct.size(), 49u);

    // These are checked apart from the message names and do not enter the count above.
    expectConstants({
        {jascWriter_t::subIdRTKPROG, "RTKPROG"},
        {jascWriter_t::subIdRTKSTAT, "RTKSTAT"},
        {jascWriter_t::subIdSMARTBASE, "SMARTBASE"},
    });
}

TEST(writerConstants, altitudeModes)
{
    // ALWAYS is a prefix of ALWAYS_G, so only a comparison of the whole text, as done here, tells
    // the two apart.
    expectConstants({
        {jaltWriter_t::modeNEVER, "NEVER"},
        {jaltWriter_t::modeSOMETIMES, "SOMETIMES"},
        {jaltWriter_t::modeSATS, "SATS"},
        {jaltWriter_t::modeALWAYS, "ALWAYS"},
        {jaltWriter_t::modeALWAYS_G, "ALWAYS_G"},
        {jaltWriter_t::modeGEOID, "GEOID"},
    });
}

// Equal keywords of different classes are separate objects; writers compare
// nothing, so either one writes the same command.
TEST(writerConstants, equalTextsOfDifferentClasses)
{
    // Pointers are kept because the test is about the identity of the objects; an array of strings
    // would hold copies with addresses of their own.
    const std::string *excludes[] = {&jdiffxMsg_t::cmdEXCLUDE, &jprnMsg_t::tokenEXCLUDE,
                                     &jrtcm3Msg_t::cmdEXCLUDE, &jsignalMsg_t::filterExclude};
    // A set of pointers orders by address and not by text. Four entries therefore mean four
    // objects, where a set of the strings would shrink to one.
    const std::set<const std::string *> objects(std::begin(excludes), std::end(excludes));
    EXPECT_EQ(objects.size(), 4u);

    for (const std::string *exclude : excludes) {
        SCOPED_TRACE(*exclude);
        EXPECT_EQ(*exclude, "EXCLUDE");
        // A new writer for each constant, so that no filter or signal from the previous pass
        // remains in the output.
        jsignalWriter_t signal;
        signal.setFilter(*exclude);
        // Gives the command a signal to list after the filter, so the expected text also fixes the
        // order of the two.
        signal.addSignal(jsignalMsg_t::signalG1);
        std::ostringstream os;
        os << signal;
        EXPECT_EQ(os.str(), "$JSIGNAL,EXCLUDE,G1");
    }

    // The same check with another keyword: RTCM3 is taken once from the difference message and
    // once from the ASC writer.
    jdiffxWriter_t byDiffConstant;
    byDiffConstant.setTypesIncluded({jdiffMsg_t::typeRTCM3});
    jdiffxWriter_t byAscConstant;
    byAscConstant.setTypesIncluded({jascWriter_t::msgIdRTCM3});
    std::ostringstream first;
    std::ostringstream second;
    first << byDiffConstant;
    second << byAscConstant;
    // The first command is compared with a literal and the second with the first, so agreement
    // between two equally wrong outputs would not pass.
    EXPECT_EQ(first.str(), "$JDIFFX,INCLUDE,RTCM3");
    EXPECT_EQ(second.str(), first.str());
}

} // namespace
