#pragma once

#include <QList>
#include <QObject>

#include <utility>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

class deviceGraphSet_t;
class qualityConfigWidget_t;
class qualityDisplayWidget_t;

// What the per-device GUI objects of both applications share.

// A general quality settings form without parent, offering the device
// type's correction modes when there is a device.
qualityConfigWidget_t *makeQualityConfigWidget(quelt_common_qt::remoteDevice_t *device);

// The graph set of the device's type: the tamsel set for types with its
// capability bit, the standard set otherwise and without a device.
deviceGraphSet_t *makeGraphSet(quelt_common_qt::remoteDevice_t *device);

// Hands over the held part and leaves null in its place.
template <typename T> T *takePart(T *&held)
{
    return std::exchange(held, nullptr);
}

// The held part, or else what the owner's factory makes now: a part that is
// made is watched, so that the owner's notice slot forgets it when somebody
// else destroys it. Null is not held, and the factory is asked again next time.
template <typename Part, typename Owner>
Part *heldOrMade(Part *&held, Owner *owner, Part *(Owner::*factory)(), void (Owner::*notice)())
{
    if (!held) {
        held = (owner->*factory)();
        if (held)
            QObject::connect(held, &QObject::destroyed, owner, notice);
    }
    return held;
}

// Deletes every listed widget once, in list order. Each deletion reaches the
// owner's notice slot, which edits the list, and a widget may take another
// listed one with it, so the walk goes over a copy and skips what has left
// the list meanwhile.
void deleteQualityDisplayWidgets(QList<qualityDisplayWidget_t *> &widgets);

// Removes every entry of a widget that is being destroyed.
void forgetQualityDisplayWidget(QList<qualityDisplayWidget_t *> &widgets, QObject *destroyed);

} // namespace quelt_common_qt_gui
