// A Qt plug-in that loads but is no remote-device factory: the registry
// must skip it.
#include <QObject>
#include <QtPlugin>

class foreignInterface_t
{
public:
    virtual ~foreignInterface_t() = default;
    virtual int answer() const = 0;
};

Q_DECLARE_INTERFACE(foreignInterface_t, "com.merrowin.quelt.testForeignPlugin/1.0")

class foreignPlugin_t : public QObject, public foreignInterface_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.merrowin.quelt.testForeignPlugin/1.0")
    Q_INTERFACES(foreignInterface_t)

public:
    int answer() const override { return 42; }
};

#include "foreignplugin.moc"
