/*
 * Turns the NTRIP authentication, carrier and solution values into display text. Each function
 * maps the enumerators of its own enum to the shared constants defined here. A number outside the
 * enum gets UnknownString instead.
 */
#include "devicelink/settings/ntripdesc.h"

#include "devicelink/helpers/constants.h"

namespace quelt_common_qt
{

const QString NtripAuthNoneDesc = QStringLiteral("None");
const QString NtripAuthBasicDesc = QStringLiteral("Basic");
const QString NtripAuthDigestDesc = QStringLiteral("Digest");
const QString NtripCarrierNoneDesc = QStringLiteral("None");
const QString NtripCarrierL1Desc = QStringLiteral("L1");
const QString NtripCarrierL1L2Desc = QStringLiteral("L1L2");
const QString NtripSolutionSingleDesc = QStringLiteral("Single");
const QString NtripSolutionNetworkDesc = QStringLiteral("Network");

QString ntripAuthDesc(ntripAuth_t auth)
{
    switch (auth) {
    case ntripAuthNone:
        return NtripAuthNoneDesc;
    case ntripAuthBasic:
        return NtripAuthBasicDesc;
    case ntripAuthDigest:
        return NtripAuthDigestDesc;
    }
    return UnknownString;
}

QString ntripCarrierDesc(ntripCarrier_t carrier)
{
    switch (carrier) {
    case ntripCarrierNone:
        return NtripCarrierNoneDesc;
    case ntripCarrierL1:
        return NtripCarrierL1Desc;
    case ntripCarrierL1L2:
        return NtripCarrierL1L2Desc;
    }
    return UnknownString;
}

QString ntripSolutionDesc(ntripSolution_t solution)
{
    // There is no default label: a value cast from a plain number, such as ntripSolution_t(2),
    // matches no case and reaches the return below, while compilers that check enum switches can
    // still report an enumerator added without a case.
    switch (solution) {
    case ntripSolutionSingle:
        return NtripSolutionSingleDesc;
    case ntripSolutionNetwork:
        return NtripSolutionNetworkDesc;
    }
    return UnknownString;
}

} // namespace quelt_common_qt
