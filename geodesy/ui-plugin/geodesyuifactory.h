#pragma once

// The interface of the geodesy UI plug-ins. A plug-in's root object answers
// qt_metacast with the interface id by returning its geodesyUIFactory_t part,
// so hosts reach it with qobject_cast or by the id alone.

#include <QObject>

#include <string>

// A macro, because Qt's interface and plug-in metadata declarations take a
// string literal.
#define ZORVGEODESY_UI_FACTORY_IID "com.merrowin.zorvgeodesy.geodesyUIFactory/1.0"

namespace zorvgeodesy
{
namespace gui
{

class datumUI_t;
class zoneUI_t;

// Makes parameter editors by configuration type name. Every editor is new,
// has no parent and belongs to the caller; the factory belongs to the plug-in
// and lives as long as the process.
class geodesyUIFactory_t : public QObject
{
    Q_OBJECT

public:
    static const char *const InterfaceId;

    ~geodesyUIFactory_t() override;

    // Null when the plug-in has no editor for the type.
    virtual zoneUI_t *createZoneUI(const std::string &type) = 0;
    virtual datumUI_t *createDatumUI(const std::string &type) = 0;

protected:
    geodesyUIFactory_t();
};

} // namespace gui
} // namespace zorvgeodesy

Q_DECLARE_INTERFACE(zorvgeodesy::gui::geodesyUIFactory_t, ZORVGEODESY_UI_FACTORY_IID)
