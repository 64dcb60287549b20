#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelt_common_qt_gui
{

class qualityGraph_t;

// The catalogue of the quality graph sources of one device: owns the
// sources, names each by its title, keeps the ids in their order of
// registration and marks the first few as the graphs shown by default.
class deviceGraphSet_t : public QObject
{
public:
    // The fewest graphs a selection keeps and the most it shows; the most
    // also caps the default ids. Applications may change them.
    static unsigned int DEFAULT_MIN_USED_GRAPHS;
    static unsigned int DEFAULT_MAX_USED_GRAPHS;

    explicit deviceGraphSet_t(QObject *parent = nullptr);
    // The sources go with the set as its children.
    ~deviceGraphSet_t() override;

    const std::vector<std::string> &graphIds() const;
    const std::vector<std::string> &defaultGraphIds() const;
    // Null for an id the set does not offer (ids are case-sensitive).
    qualityGraph_t *sourceForId(const std::string &id) const;

protected:
    // The set adopts the source. A second source of a registered title
    // replaces (and deletes) the first; the id lists stay as they were.
    void addSource(qualityGraph_t *source);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// Corr, # SVS, Diff Age, HDOP, VDOP, PDOP, Freq, Mode, F-Test, FOM, SNR, Net.
class standardGraphSet_t : public deviceGraphSet_t
{
public:
    explicit standardGraphSet_t(QObject *parent = nullptr);
};

// The receivers without correction-satellite and network values and
// without the fix mode: Corr, # SVS, Diff Age, HDOP, VDOP, PDOP, Freq,
// F-Test, FOM.
class tamselStandardGraphSet_t : public deviceGraphSet_t
{
public:
    explicit tamselStandardGraphSet_t(QObject *parent = nullptr);
};

} // namespace quelt_common_qt_gui
