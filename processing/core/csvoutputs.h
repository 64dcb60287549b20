#pragma once

#include "processing/core/lbandoutputbase.h"
#include "processing/core/outputbase.h"
#include "processing/core/satoutputbase.h"

namespace corvel
{

// The CSV outputs of a processing run. Each builds its column table in its
// constructor and names its file by appending its suffix to the base path.

// "PVT": position, velocity, satellites used, DOPs, errors, corrections (".csv").
class pvtOutput_t : public outputBase_t
{
public:
    explicit pvtOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "QA/QC": unit variance, F-test and the QA/QC error ellipse ("_qaqc.csv").
class qcOutput_t : public outputBase_t
{
public:
    explicit qcOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "Diagnostic": gain control voltages, oscillator temperature and supply
// voltages ("_diag.csv").
class diagOutput_t : public outputBase_t
{
public:
    explicit diagOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "Heading and Attitude" ("_attitude.csv").
class attitudeOutput_t : public outputBase_t
{
public:
    explicit attitudeOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "Satellite": azimuth, elevation, signal levels and status per satellite
// ("_sat.csv").
class satOutput_t : public satOutputBase_t
{
public:
    explicit satOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "Satellite QA/QC": fault detection and minimum detectable errors per
// satellite ("_sat_qaqc.csv").
class satQcOutput_t : public satOutputBase_t
{
public:
    explicit satQcOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

// "L-Band": reception of the correction satellites per channel ("_lband.csv").
class lbandOutput_t : public lbandOutputBase_t
{
public:
    explicit lbandOutput_t(QObject *parent = nullptr);

protected:
    QString makeOutputPath(const QString &basePath) override;
};

} // namespace corvel
