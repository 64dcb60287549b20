#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QtGlobal>

namespace quelt_common_qt
{

// One epoch's statistical quality-control summary of a receiver.
struct qcSummary_t {
    float unitVariance = 0.0f;
    float semiMajor = 0.0f;
    float semiMinor = 0.0f;
    float orientation = 0.0f;
    float latitude = 0.0f;
    float longitude = 0.0f;
    float height = 0.0f;
    bool ftest = false;       // the F-test passed
    float horizontal = 0.0f;  // sqrt(latitude^2 + longitude^2)
    float aspectRatio = 0.0f; // semiMajor / semiMinor
};

// The unit variance averaged over the last minute of summaries.
struct qcMeanUnitVariance_t {
    float mean = 0.0f;
    bool ftest = false;
};

// The largest minimal detectable position error of one second and the
// satellite that caused it.
struct qcMdePos_t {
    quint32 satId = 0;
    float mde = 0.0f;
};

// The two minimal detectable observation errors of one satellite.
struct qcMdeObs_t {
    float value1 = 0.0f;
    float value2 = 0.0f;
};

// The fault-detection results of one second: (satellite id, value) pairs.
struct qcGbs_t {
    QList<QPair<quint32, float>> acceptedSats;
    QList<QPair<quint32, float>> rejectedSats;
};

} // namespace quelt_common_qt

Q_DECLARE_METATYPE(quelt_common_qt::qcSummary_t)
Q_DECLARE_METATYPE(quelt_common_qt::qcMdePos_t)
Q_DECLARE_METATYPE(quelt_common_qt::qcMdeObs_t)
Q_DECLARE_METATYPE(quelt_common_qt::qcGbs_t)
