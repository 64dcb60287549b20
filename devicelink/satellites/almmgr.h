#pragma once

#include "devicelink/satellites/almanac.h"

#include <QObject>
#include <memory>
#include <string>

namespace quelt_common_qt
{

// The almanac stores of the controller client, one per constellation. A
// store keeps one record per satellite; updates that are not newer are
// dropped silently.

class almMgrGps_t : public QObject
{
    Q_OBJECT
public:
    explicit almMgrGps_t(QObject *parent = nullptr);
    ~almMgrGps_t() override;

    void clear();
    // The record of PRN 1..32, or null when out of range or empty.
    const almanacGps_t *almanac(unsigned prn) const;
    unsigned num() const;
    // Earliest and latest time of applicability (UTC Unix seconds), 0 = none.
    unsigned oldest() const;
    unsigned newest() const;

    // 1 when A is later than B, -1 when earlier, 0 when equal; weeks first.
    static int compareGpsTimes(unsigned weekA, unsigned secA, unsigned weekB, unsigned secB);

    // Per-PRN almanac files in the device data folder.
    static std::string almanacFilename(unsigned prn);
    static bool saveAlmanac(const almanacGps_t &alm, const std::string &path);
    static bool loadAlmanac(almanacGps_t &alm, const std::string &path);
    // Replaces the store's contents by the per-PRN files.
    void load();

public slots:
    void update(const quelt_common_qt::almanacGps_t &alm);

signals:
    void cleared();
    void almanacUpdated(const quelt_common_qt::almanacGps_t &alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

class almMgrGlonass_t : public QObject
{
    Q_OBJECT
public:
    explicit almMgrGlonass_t(QObject *parent = nullptr);
    ~almMgrGlonass_t() override;

    void clear();
    // The record of slot 1..24, or null when out of range or empty.
    const almanacGlonass_t *almanac(unsigned slot) const;
    unsigned num() const;
    unsigned oldest() const;
    unsigned newest() const;

    // Compares (four-year period, day) pairs the same way.
    static int compareGlonassTimes(unsigned periodA, unsigned dayA, unsigned periodB, unsigned dayB)
    {
        return almMgrGps_t::compareGpsTimes(periodA, dayA, periodB, dayB);
    }

    void update(const quelt_common_qt::almanacGlonass_t &alm);

signals:
    void cleared();
    void almanacUpdated(const quelt_common_qt::almanacGlonass_t &alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// BeiDou, Galileo and SBAS: every record whose id lies in the store's range
// replaces the stored one.

class almMgrBeidou_t : public QObject
{
    Q_OBJECT
public:
    explicit almMgrBeidou_t(QObject *parent = nullptr);
    ~almMgrBeidou_t() override;

    void clear();
    // The record of id 139..173, or null when out of range or empty.
    const almanacBeidou_t *almanac(unsigned id) const;
    void update(const quelt_common_qt::almanacBeidou_t &alm);

signals:
    void cleared();
    void almanacUpdated(const quelt_common_qt::almanacBeidou_t &alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

class almMgrGalileo_t : public QObject
{
    Q_OBJECT
public:
    explicit almMgrGalileo_t(QObject *parent = nullptr);
    ~almMgrGalileo_t() override;

    void clear();
    // The record of id 174..208, or null when out of range or empty.
    const almanacGalileo_t *almanac(unsigned id) const;
    void update(const quelt_common_qt::almanacGalileo_t &alm);

signals:
    void cleared();
    void almanacUpdated(const quelt_common_qt::almanacGalileo_t &alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

class almMgrSbas_t : public QObject
{
    Q_OBJECT
public:
    explicit almMgrSbas_t(QObject *parent = nullptr);
    ~almMgrSbas_t() override;

    void clear();
    // The record of id 120..138, or null when out of range or empty.
    const almanacSbas_t *almanac(unsigned id) const;
    void update(const quelt_common_qt::almanacSbas_t &alm);

signals:
    void cleared();
    void almanacUpdated(const quelt_common_qt::almanacSbas_t &alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
