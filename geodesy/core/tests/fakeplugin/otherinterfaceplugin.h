#pragma once

// A plug-in of some other interface, catalogued in the geodesy family by
// mistake: the geodesy model must treat it as no plug-in.

#include <QObject>

class otherInterfacePlugin_t : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.merrowin.test.somethingElse/1.0")
};
