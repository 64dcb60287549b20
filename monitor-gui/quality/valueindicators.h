#pragma once

#include "monitor-gui/quality/qualityindicator.h"

namespace quelt_common_qt_gui
{

// One quality indicator per navigation value of a device. Each reads its
// value at `now`, shows "--" without colour while the value is not fresh
// and rates it by the device's quality settings.

// The frequencies in use: "Dual" or "Single".
class freqIndicator_t : public qualityIndicator_t
{
public:
    explicit freqIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The fix: "AUTO" or "MAN" and "2D", "3D" or "None"; never cleared.
class fixTypeIndicator_t : public qualityIndicator_t
{
public:
    explicit fixTypeIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The differential type by the device type's correction mode names.
class diffTypeIndicator_t : public qualityIndicator_t
{
public:
    explicit diffTypeIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The age of the corrections in seconds.
class diffAgeIndicator_t : public qualityIndicator_t
{
public:
    explicit diffAgeIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The F-test: "Pass" or "Fail".
class ftestIndicator_t : public qualityIndicator_t
{
public:
    explicit ftestIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The figure of merit.
class figureOfMeritIndicator_t : public qualityIndicator_t
{
public:
    explicit figureOfMeritIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// Satellites used over satellites tracked.
class numSatsIndicator_t : public qualityIndicator_t
{
public:
    explicit numSatsIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The signal-to-noise ratio of the correction satellite.
class corrSatSnrIndicator_t : public qualityIndicator_t
{
public:
    explicit corrSatSnrIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// HDOP.
class hdopIndicator_t : public qualityIndicator_t
{
public:
    explicit hdopIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// VDOP.
class vdopIndicator_t : public qualityIndicator_t
{
public:
    explicit vdopIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// PDOP.
class pdopIndicator_t : public qualityIndicator_t
{
public:
    explicit pdopIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The correction network, only while the correction type is 2.
class corrNetIndicator_t : public qualityIndicator_t
{
public:
    explicit corrNetIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// Roll in degrees.
class rollIndicator_t : public qualityIndicator_t
{
public:
    explicit rollIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// Pitch in degrees.
class pitchIndicator_t : public qualityIndicator_t
{
public:
    explicit pitchIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// Heave, in the device's own unit.
class heaveIndicator_t : public qualityIndicator_t
{
public:
    explicit heaveIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

// The rate of turn in degrees per minute.
class rateOfTurnIndicator_t : public qualityIndicator_t
{
public:
    explicit rateOfTurnIndicator_t(QWidget *parent = nullptr);
    using qualityIndicator_t::update;
    void update(double now_, quelt_common_qt::remoteDevice_t *device_) override;
};

} // namespace quelt_common_qt_gui
