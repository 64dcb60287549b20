#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvgeodesy
{

// How a reference frame relates to WGS84: the base of every datum
// configuration. The type name is fixed at construction; a default-made
// configuration has the type "invalid".
class datumConfig_t
{
public:
    static const std::string INVALID_TYPENAME;

    datumConfig_t();
    virtual ~datumConfig_t();
    // A new heap copy of the same most-derived class; the caller owns it.
    virtual datumConfig_t *clone() const;

    datumConfig_t &operator=(const datumConfig_t &) = delete;

    const std::string &type() const;
    const std::string &name() const;
    const std::string &ellipsoidId() const;
    bool needsTime() const;
    unsigned short regions() const;
    const std::vector<std::string> &supportedGroupIds() const;

    bool isValid() const;
    bool supportsGroup(const std::string &groupId) const;

    void setName(const std::string &name);
    void setEllipsoidId(const std::string &ellipsoidId);
    // Groups and region bits are only ever added.
    void addSupportedGroup(const std::string &groupId);
    void addRegion(unsigned short bits);

protected:
    explicit datumConfig_t(const std::string &type);
    datumConfig_t(const datumConfig_t &other);
    void setNeedsTime(bool needsTime);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
