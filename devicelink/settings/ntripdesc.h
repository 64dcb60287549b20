/*
 * Declares the NTRIP option values with their display texts and the functions that pick the text
 * for a value.
 */
#pragma once

#include <QString>

namespace quelt_common_qt
{

// The fixed int base makes a cast from any int well defined, so an unlisted number such as 7 can
// reach ntripAuthDesc.
enum ntripAuth_t : int {
    ntripAuthNone = 0,
    ntripAuthBasic = 1,
    ntripAuthDigest = 2,
};

enum ntripCarrier_t : int {
    ntripCarrierNone = 0,
    ntripCarrierL1 = 1,
    ntripCarrierL1L2 = 2,
};

enum ntripSolution_t : int {
    ntripSolutionSingle = 0,
    ntripSolutionNetwork = 1,
};

extern const QString NtripAuthNoneDesc;
extern const QString NtripAuthBasicDesc;
extern const QString NtripAuthDigestDesc;
extern const QString NtripCarrierNoneDesc;
extern const QString NtripCarrierL1Desc;
extern const QString NtripCarrierL1L2Desc;
extern const QString NtripSolutionSingleDesc;
extern const QString NtripSolutionNetworkDesc;

// The description constant of the value, else "Unknown".
QString ntripAuthDesc(ntripAuth_t auth);
QString ntripCarrierDesc(ntripCarrier_t carrier);
QString ntripSolutionDesc(ntripSolution_t solution);

} // namespace quelt_common_qt
