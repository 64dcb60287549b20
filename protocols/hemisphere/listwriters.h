#pragma once

#include "protocols/hemisphere/msgwriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hemisphere
{

// The commands with a variable number of fields. The writers that keep
// their settings in a private part give each copy its own part; they are
// copied by construction only and have no copy assignment.

// A subcommand and its ordered arguments: nothing when the subcommand is
// empty, else "," and the subcommand, then "," and each argument. Every
// operation of a derived writer replaces the whole previous command.
class subcommandListWriter_t : public msgWriter_t
{
public:
    ~subcommandListWriter_t() override;
    subcommandListWriter_t &operator=(const subcommandListWriter_t &) = delete;

protected:
    subcommandListWriter_t();
    subcommandListWriter_t(const subcommandListWriter_t &other);

    void setCommand(const std::string &subcommand, std::vector<std::string> arguments = {});

private:
    struct command_t;

    void writeContents(std::ostream &os) const override;

    std::unique_ptr<command_t> command_;
};

// "$JDIFFX": the differential source, correction types and constellations.
class jdiffxWriter_t : public subcommandListWriter_t
{
public:
    jdiffxWriter_t() = default;
    jdiffxWriter_t(const jdiffxWriter_t &other) = default;
    jdiffxWriter_t &operator=(const jdiffxWriter_t &) = delete;

    const std::string &id() const override;
    void querySource();
    void setSource(const std::string &source);
    void queryType();
    void queryTypesAvailable();
    void queryTypesIncluded();
    void queryTypesExcluded();
    void setTypesIncluded(const std::vector<std::string> &types);
    void setTypesExcluded(const std::vector<std::string> &types);
    void queryConstellations();
    // "GPS", "GLONASS" or "BEIDOU" (jdiffxMsg_t) on or off.
    void setConstellationEnabled(const std::string &constellation, bool enabled);
};

// "$JFLASH": log files on the receiver's mass storage.
class jflashWriter_t : public subcommandListWriter_t
{
public:
    jflashWriter_t() = default;
    jflashWriter_t(const jflashWriter_t &other) = default;
    jflashWriter_t &operator=(const jflashWriter_t &) = delete;

    const std::string &id() const override;
    void listDirectory();
    void queryOpenFile();
    // Opens (creates, or with `append` extends) the named file.
    void openNamedFile(const std::string &name, bool append);
    // Opens a file the receiver names itself.
    void openAutoFile();
    void closeFile();
    void queryFreeSpace();
    void queryConnected();
    // Whether the receiver reports the storage being plugged in and out.
    void setNotifyConnected(bool notify);
};

// "$JRTCM3": the antenna name and message types of the RTCM 3 output.
class jrtcm3Writer_t : public subcommandListWriter_t
{
public:
    jrtcm3Writer_t() = default;
    jrtcm3Writer_t(const jrtcm3Writer_t &other) = default;
    jrtcm3Writer_t &operator=(const jrtcm3Writer_t &) = delete;

    const std::string &id() const override;
    void queryAntennaName();
    // An empty name clears it ("NULLANT").
    void setAntennaName(const std::string &name);
    void queryTypesIncluded();
    void queryTypesExcluded();
    void setTypesIncluded(const std::vector<std::string> &types);
    void setTypesExcluded(const std::vector<std::string> &types);
};

// "$JPRN": the GPS and GLONASS satellites excluded from the solution; each
// list is written once set, an empty one as "NONE".
class jprnWriter_t : public msgWriter_t
{
public:
    jprnWriter_t();
    jprnWriter_t(const jprnWriter_t &other);
    jprnWriter_t &operator=(const jprnWriter_t &) = delete;
    ~jprnWriter_t() override;

    const std::string &id() const override;
    void setGpsExcluded(const std::vector<unsigned char> &prns);
    void setGlonassExcluded(const std::vector<unsigned char> &prns);

private:
    struct excluded_t;

    void writeContents(std::ostream &os) const override;

    std::unique_ptr<excluded_t> excluded_;
};

// "$JWAASPRN": the SBAS satellites to use, or automatic selection.
class jwaasprnWriter_t : public msgWriter_t
{
public:
    jwaasprnWriter_t();
    jwaasprnWriter_t(const jwaasprnWriter_t &other);
    jwaasprnWriter_t &operator=(const jwaasprnWriter_t &) = delete;
    ~jwaasprnWriter_t() override;

    const std::string &id() const override;
    void setQuery();
    void setAutoMode();
    void setPrns(const std::vector<unsigned> &prns);

private:
    struct selection_t;

    void writeContents(std::ostream &os) const override;

    std::unique_ptr<selection_t> selection_;
};

// "$JSIGNAL": signals included in or excluded from tracking. Signals are
// only ever added; the filter ("INCLUDE", "EXCLUDE") is replaced.
class jsignalWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setFilter(const std::string &filter);
    void addSignal(std::string signal);

private:
    void writeContents(std::ostream &os) const override;
    // What the writer holds, on the standard error; for debugging sessions.
    void debugContents() const;

    uint32_t mask_ = 0;
    std::string filter_;
    std::vector<std::string> signals_;
};

} // namespace hemisphere
