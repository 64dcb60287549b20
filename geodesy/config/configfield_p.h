#pragma once

// Defines the getter and setter of one numeric parameter kept in the class's
// own private part (member `p`). The configuration classes have dozens of
// these; spelling each pair out would bury the few that do something.
#define ZORVGEODESY_CONFIG_FIELD(Class, getter, setter, member)                                              \
    double Class::getter() const                                                                             \
    {                                                                                                        \
        return p->member;                                                                                    \
    }                                                                                                        \
    void Class::setter(double value)                                                                         \
    {                                                                                                        \
        p->member = value;                                                                                   \
    }
