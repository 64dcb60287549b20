#pragma once

// What the tests of the two editor hosts look at: the parameter editor in a
// host's frame, and retired editors, which go with the next deferred
// deletions.

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace hosttest
{

// The editor the host's frame layout holds, or null.
inline QWidget *hostedEditor(const QWidget &host, const char *frameName)
{
    const auto *frame = host.findChild<QFrame *>(QString::fromLatin1(frameName));
    if (!frame || !frame->layout()) {
        ADD_FAILURE() << "no frame " << frameName;
        return nullptr;
    }
    QLayout *layout = frame->layout();
    if (layout->count() > 1)
        ADD_FAILURE() << layout->count() << " editors hosted";
    QWidget *editor = layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
    if (editor) {
        EXPECT_EQ(editor->parentWidget(), frame);
    }
    return editor;
}

inline void runDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace hosttest
