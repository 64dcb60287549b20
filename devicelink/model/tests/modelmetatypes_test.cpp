/*
 * Checks that the model's types are known to Qt's meta-type system in the ways the rest of the
 * program depends on. Types are looked up by the text of their names, signals are looked up by
 * signature text, and two values are sent through the event queue into local variables. The queued
 * test needs the event loop to run before its results can be read.
 */
#include "devicelink/messages/endiantypes.h"
#include "devicelink/model/modelmetatypes.h"
#include "devicelink/model/remotecorrsat.h"
#include "devicelink/model/remotenavsat.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/testcontroller.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using quelt_test::modelAccess_t;

namespace
{

TEST(ModelMetaTypes, EndianAliasesAreKnownByName)
{
    // An unregistered name yields an invalid QMetaType, so these comparisons hold only while each
    // alias resolves to the same type as the plain Qt or C++ one.
    EXPECT_EQ(QMetaType::fromName("endian::u16_t"), QMetaType::fromType<quint16>());
    EXPECT_EQ(QMetaType::fromName("endian::u32_t"), QMetaType::fromType<quint32>());
    EXPECT_EQ(QMetaType::fromName("endian::f32_t"), QMetaType::fromType<float>());
    EXPECT_EQ(QMetaType::fromName("endian::f64_t"), QMetaType::fromType<double>());
    EXPECT_TRUE(QMetaType::fromName("quelt_common_qt::netPortCfg_t").isValid());
    EXPECT_TRUE(QMetaType::fromName("quelt_common_qt::remoteNavSat_t::freq_t").isValid());
}

// Other libraries connect by signature text, naming the aliases.
TEST(ModelMetaTypes, SignalsSpellTheAliases)
{
    remoteNavSat_t nav(1, nullptr);
    remoteCorrSat_t corr("C", nullptr);
    // A spy is valid only if the meta-object holds this exact signature text. Declaring the signal
    // with float would compile the same but fail here.
    EXPECT_TRUE(QSignalSpy(&nav, SIGNAL(azimuthUpdated(endian::f32_t))).isValid());
    EXPECT_TRUE(QSignalSpy(&nav, SIGNAL(elevationUpdated(endian::f32_t))).isValid());
    EXPECT_TRUE(QSignalSpy(&corr, SIGNAL(snrUpdated(endian::f32_t))).isValid());
    EXPECT_TRUE(QSignalSpy(&corr, SIGNAL(idUpdated(uint))).isValid());
}

TEST(ModelMetaTypes, ValuesTravelOverQueuedConnections)
{
    quelt_test::testController_t controller;
    remoteNetPort_t *port = controller.addNetPort(3, "TCP 3");
    remoteNavSat_t sat(7, nullptr);
    QObject receiver;

    std::string host;
    float freqValue = 0;
    QObject::connect(
        port, &remoteNetPort_t::configUpdated, &receiver,
        [&](const netPortCfg_t &cfg) { host = cfg.remoteHost; }, Qt::QueuedConnection);
    QObject::connect(
        &sat, &remoteNavSat_t::freqUpdated, &receiver,
        [&](uint, remoteNavSat_t::freq_t f) { freqValue = f.value; }, Qt::QueuedConnection);

    netPortCfg_t cfg;
    cfg.remoteHost = "example.net";
    modelAccess_t::updateFbNetPortCfg(*port, cfg);
    modelAccess_t::updateFreq(sat, 0, true, 47.5f, 1.0);
    // Still empty after the update: the slot did not run directly, so the later values really came
    // through the queue.
    EXPECT_TRUE(host.empty());

    // Posted to this thread: one round of event processing delivers both.
    QCoreApplication::processEvents();
    EXPECT_EQ(host, "example.net");
    EXPECT_EQ(freqValue, 47.5f);
}

} // namespace
