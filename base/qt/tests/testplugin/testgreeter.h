#pragma once

#include <QString>
#include <QtPlugin>

// The interface of the small plug-in that the loader tests load: it tells
// which library file it was loaded from, so a test can see which catalogued
// version the manager picked.
class testGreeter_t
{
public:
    virtual ~testGreeter_t() = default;
    virtual QString libraryFile() const = 0;
};

#define testGreeter_iid "com.merrowin.zorvcommon.test.greeter/1.0"
Q_DECLARE_INTERFACE(testGreeter_t, testGreeter_iid)
