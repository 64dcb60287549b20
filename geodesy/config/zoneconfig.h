#pragma once

#include <memory>
#include <string>

namespace zorvgeodesy
{

// A projection from longitude and latitude to grid coordinates: the base of
// every zone configuration. The type name is fixed at construction; a
// default-made configuration has the type "invalid".
class zoneConfig_t
{
public:
    static const std::string INVALID_TYPENAME;

    zoneConfig_t();
    virtual ~zoneConfig_t();
    // A new heap copy of the same most-derived class; the caller owns it.
    virtual zoneConfig_t *clone() const;

    zoneConfig_t &operator=(const zoneConfig_t &) = delete;

    const std::string &type() const;
    const std::string &name() const;
    const std::string &groupId() const;
    bool isValid() const;

    void setName(const std::string &name);
    void setGroupId(const std::string &groupId);

protected:
    explicit zoneConfig_t(const std::string &type);
    zoneConfig_t(const zoneConfig_t &other);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
