/*
 * Hands the description, port and parent on to remoteDevice_t; the class adds no state of its own.
 */
#include "devicelink/testsupport/testdevice.h"

namespace quelt_test
{

testDevice_t::testDevice_t(const quelt_common_qt::deviceInfo_t &info, quelt_common_qt::remotePort_t *port,
                           QObject *parent)
    : remoteDevice_t(info, port, parent)
{
}

testDevice_t::~testDevice_t() = default;

} // namespace quelt_test
