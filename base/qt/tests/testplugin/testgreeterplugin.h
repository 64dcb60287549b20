/*
 * Declares the Qt plug-in class that implements testGreeter_t and exports its interface ID.
 */
#pragma once

#include "base/qt/tests/testplugin/testgreeter.h"

#include <QObject>

class testGreeterPlugin_t : public QObject, public testGreeter_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID testGreeter_iid)
    Q_INTERFACES(testGreeter_t)

public:
    QString libraryFile() const override;
};
