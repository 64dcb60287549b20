// No geodesy UI plug-in is catalogued beside this program: nothing offers an
// editor, and the hosts stay empty and invalid.

#include "base/qt/pluginmanager.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/gui/datumeditor.h"
#include "geodesy/gui/uifactory.h"
#include "geodesy/gui/zoneeditor.h"
#include "testsupport/messagelog.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;

namespace
{

// An unknown type is an ordinary answer for these queries: they give false, an empty string or an
// empty list.
TEST(UIFactoryWithoutCatalogue, KnowsNoTypes)
{
    EXPECT_TRUE(factory::supportedZoneTypes().empty());
    EXPECT_TRUE(factory::supportedDatumTypes().empty());
    EXPECT_FALSE(factory::supportsZoneType("lcc"));
    EXPECT_FALSE(factory::supportsDatumType("helmert7"));
    EXPECT_EQ(factory::zoneName("lcc"), "");
    EXPECT_EQ(factory::datumName("helmert7"), "");
}

TEST(UIFactoryWithoutCatalogue, ZoneEditorIsRefusedWithTheManagersError)
{
    messageLog_t log;
    EXPECT_EQ(factory::createZoneUI("lcc"), nullptr);
    ASSERT_EQ(log.messages().size(), 1u) << qPrintable(log.all());
    EXPECT_EQ(log.messages()[0].type, QtWarningMsg);
    // pluginManager() hands out the same object that createZoneUI() used, so its error is still
    // that of the refused request; the expected warning is then built around it as createZoneUI()
    // does.
    const std::string managerError = factory::pluginManager()->errorString();
    EXPECT_EQ(managerError, "pluginManager_t: Group not supported -- zone");
    EXPECT_EQ(log.messages()[0].text.toStdString(),
              "createZoneUI: Plugin manager error (" + managerError + ")");
}

// createDatumUI() passes the null root straight to qobject_cast, which gives null for null, and
// returns null without a qWarning() of its own, unlike createZoneUI(). The empty log also shows
// that the manager itself prints nothing.
TEST(UIFactoryWithoutCatalogue, DatumEditorIsRefusedWithoutAWord)
{
    messageLog_t log;
    EXPECT_EQ(factory::createDatumUI("helmert7"), nullptr);
    EXPECT_EQ(factory::createDatumUI("htdp"), nullptr);
    EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
}

// Nothing that could be an editor sits in the host's frame.
int hostedWidgets(const QWidget &host, const char *frameName)
{
    const auto *frame = host.findChild<QFrame *>(QString::fromLatin1(frameName));
    EXPECT_NE(frame, nullptr) << frameName;
    // A missing frame gives -1 and not 0, so it cannot pass for an empty one. Direct children only
    // are counted, as the fields inside a hosted editor would otherwise count too.
    return frame ? frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size() : -1;
}

TEST(EditorHostsWithoutCatalogue, OfferNoTypeAndStayInvalid)
{
    messageLog_t log;
    datumEditor_t datumHost;
    EXPECT_EQ(datumHost.findChild<QComboBox *>("datumTypeComboBox")->count(), 0);
    EXPECT_EQ(datumHost.findChild<QComboBox *>("ellipsoidComboBox")->count(), 2);
    helmert7Config_t helmert;
    helmert.setName("Mine");
    helmert.setEllipsoidId("intl");
    datumHost.setConfig(helmert);
    // Name and ellipsoid are there; only the editor is missing.
    EXPECT_EQ(datumHost.findChild<QLineEdit *>("nameEdit")->text(), "Mine");
    EXPECT_EQ(datumHost.findChild<QComboBox *>("ellipsoidComboBox")->currentData().toString(), "intl");
    EXPECT_EQ(hostedWidgets(datumHost, "datumUIFrame"), 0);
    EXPECT_FALSE(datumHost.isValid());
    EXPECT_FALSE(datumHost.datum().isValid());

    zoneEditor_t zoneHost;
    EXPECT_EQ(zoneHost.findChild<QComboBox *>("typeComboBox")->count(), 0);
    tmConfig_t tm;
    tm.setName("Grid");
    zoneHost.setConfig(tm);
    EXPECT_EQ(zoneHost.findChild<QLineEdit *>("nameEdit")->text(), "Grid");
    // The type box is empty, so its index is -1 and setConfig() leaves it there; without a change
    // of index updateZoneUI() does not run and the slot stays empty.
    EXPECT_EQ(hostedWidgets(zoneHost, "uiFrame"), 0);
    EXPECT_FALSE(zoneHost.isValid());
    EXPECT_FALSE(zoneHost.zone().isValid());
    // No type was ever current, so no editor was asked for.
    EXPECT_EQ(log.count(QtWarningMsg, "createZoneUI"), 0) << qPrintable(log.all());
}

} // namespace
