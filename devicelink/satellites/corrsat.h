#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace quelt_common_qt
{

// The file name of the correction-satellite definitions.
extern const QString SatdefsNamePrefix;

enum corrSatType_t {
    corrSatTypePlv = 0,  // a satellite of the maker's correction service
    corrSatTypeSbas = 1, // an SBAS satellite
};

// What both kinds of correction satellite share.
struct corrSat_t {
    explicit corrSat_t(corrSatType_t type) : type(type) {}

    corrSatType_t type;
    std::string name;
    double longitude = 0.0; // orbital longitude, radians
    unsigned id = 0;
};

// A correction-service satellite with its broadcast parameters.
struct plvCorrSat_t : corrSat_t {
    plvCorrSat_t() : corrSat_t(corrSatTypePlv) {}

    int net = 0;
    double freq = 0.0; // as written in the file
    int channel = 0;
    unsigned beam = 0;
    bool userdef = false;
};

struct sbasCorrSat_t : corrSat_t {
    sbasCorrSat_t() : corrSat_t(corrSatTypeSbas) {}
};

// The correction satellites read from a "SATDEFS" definitions file. One
// process-wide set serves the applications; its contents change only in load.
class corrSatSet_t : public QObject
{
    Q_OBJECT
public:
    // Tries loadDefault().
    explicit corrSatSet_t(QObject *parent = nullptr);
    ~corrSatSet_t() override;

    // The process-wide set, created on first use.
    static corrSatSet_t &instance();

    // Replaces the lists by the file's entries and emits corrSatsUpdated;
    // false (and nothing changed) when the file cannot be read.
    bool load(const std::string &path);
    // Loads SATDEFS from QUELT_DATA_PATH; false when that is not set.
    bool loadDefault();

    const std::string &configId() const;
    const std::vector<plvCorrSat_t> &plvSats() const;
    const std::vector<sbasCorrSat_t> &sbasSats() const;

    // The first matching entry, or null. Pointers stay valid until the next load.
    const plvCorrSat_t *findPlvSatById(unsigned id) const;
    const plvCorrSat_t *findPlvSatByFreq(double freq) const; // exact comparison
    const sbasCorrSat_t *findSbasSatById(unsigned id) const;

signals:
    void corrSatsUpdated();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
