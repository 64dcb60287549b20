#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace zorvcommon_qt_test
{

// The family name of the test plug-in; its library file is this name + ".so".
inline const std::string testFamily = TEST_PLUGIN_NAME;

// A catalogue entry of pluginDef(): one "type" element of group "device"
// unless given otherwise. Null texts leave the attribute or element out.
struct catalogueType {
    const char *type;
    const char *version;
    const char *featureName = nullptr;
    const char *alias = nullptr;
    const char *group = "device";
};

// The text of a catalogue file declaring the given types, one group element
// per type.
QByteArray pluginDef(std::initializer_list<catalogueType> types);

// A throw-away catalogue and library tree below the test program's folder,
// where the folder functions look (unique per test process, removed at the
// end):
//   <tree>/resource/plugins/<family>/<type folder>/<version folder>/pluginDef.xml
//   <tree>/plugin/plugins/<family>/<folder>/<version>/<family>.so
class pluginTree
{
public:
    pluginTree();

    bool isValid() const { return dir_.isValid(); }

    // The hints to hand to pluginManager_t::initialize.
    std::string resourceHint() const;
    std::string pluginHint() const;

    // Writes pluginDef.xml with `content` into the catalogue folder `folder`
    // ("X/1.0.0").
    void addCatalogue(const QString &folder, const QByteArray &content);
    // Copies the test plug-in into the library folder `folder` ("X/1.0.0").
    void addLibrary(const QString &folder);
    // The absolute path of a library that addLibrary placed.
    QString libraryPath(const QString &folder) const;
    // The absolute library folder of the family: <tree>/plugin/plugins/<family>.
    QString libraryBase() const;
    QString catalogueFolder(const QString &folder) const;

private:
    QTemporaryDir dir_;
    QString relativeName_;
};

} // namespace zorvcommon_qt_test
