/*
 * Helps tests look at what a device decoder emits and build the settings for a run. The recorder
 * connects to three signals of a device_t and appends each emission to one shared vector, which
 * keeps the order across kinds; a filter then returns a single kind in that same order.
 */
#pragma once

#include "processing/core/device.h"
#include "processing/core/devicesettings.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace corvel_test
{

// One signal of a device decoder, as it was emitted.
struct emission_t {
    enum kind_t { Data, Sat, Lband };
    kind_t kind;
    double time;
    corvel::dataValues_t values;       // Data
    corvel::satDataValues_t satValues; // Sat and Lband
};

// Records every value signal of a decoder, in emission order.
class emissionRecorder_t
{
public:
    // The lambdas capture this and are connected without a context object, so destroying the
    // recorder does not disconnect them. The recorder must stay alive, at the same address, for as
    // long as the device can emit.
    explicit emissionRecorder_t(corvel::device_t &device)
    {
        QObject::connect(&device, &corvel::device_t::dataGenerated,
                         [this](double time, const corvel::dataValues_t &values) {
                             all.push_back({emission_t::Data, time, values, {}});
                         });
        QObject::connect(&device, &corvel::device_t::satDataGenerated,
                         [this](double time, const corvel::satDataValues_t &values) {
                             all.push_back({emission_t::Sat, time, {}, values});
                         });
        QObject::connect(&device, &corvel::device_t::lbandDataGenerated,
                         [this](double time, const corvel::satDataValues_t &values) {
                             all.push_back({emission_t::Lband, time, {}, values});
                         });
    }

    std::vector<emission_t> of(emission_t::kind_t kind) const
    {
        // Holds copies, so the result is unaffected by emissions recorded later.
        std::vector<emission_t> result;
        for (const emission_t &e : all)
            if (e.kind == kind)
                result.push_back(e);
        return result;
    }

    std::vector<emission_t> all;
};

// Run settings with the given output types enabled.
inline std::unique_ptr<corvel::deviceSettings_t>
settingsWith(const QStringList &outputTypes, corvel::referenceMode_t mode = corvel::referenceDynamic)
{
    // The caller owns the returned object. Position and heading are left unset.
    auto settings = std::make_unique<corvel::deviceSettings_t>();
    corvel::deviceOutputSettings_t outputs;
    outputs.setTypesEnabled(outputTypes);
    settings->setOutputSettings(outputs);
    settings->setReferenceMode(mode);
    return settings;
}

} // namespace corvel_test
