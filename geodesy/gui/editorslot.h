#pragma once

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zorvgeodesy
{
namespace gui
{

// The place in a host's frame for the one parameter editor it shows.
template <class Editor> class editorSlot_t
{
public:
    editorSlot_t(QLayout *layout, QObject *host) : m_layout(layout), m_host(host) {}

    // Null when none is shown, also when the editor was deleted behind the
    // host's back.
    Editor *editor() const { return m_editor.data(); }

    // Takes the editor out of service. It may be the sender of the very
    // signal that made the host replace it, so it is taken out of the layout,
    // cut off from the host and hidden now, and deleted only once control is
    // back in the event loop.
    void clear()
    {
        if (!m_editor)
            return;
        QWidget *retired = m_editor.data();
        m_editor = nullptr;
        m_layout->removeWidget(retired);
        QObject::disconnect(retired, nullptr, m_host, nullptr);
        retired->hide();
        retired->deleteLater();
    }

    // Makes `created` (null: none) the editor, lets `announce` tell the
    // host's listeners, then relays the editor's `editorSignal` as the host's
    // `hostSignal` (SIGNAL() strings, so that the editor's library need not
    // be linked) and shows it in the layout.
    template <class Announce>
    void show(Editor *created, Announce announce, const char *editorSignal, const char *hostSignal)
    {
        m_editor = created;
        announce();
        // A listener may already have chosen another type, retiring this one.
        if (!created || m_editor != created)
            return;
        QObject::connect(created, editorSignal, m_host, hostSignal);
        m_layout->addWidget(created);
    }

private:
    QLayout *m_layout;
    QObject *m_host;
    QPointer<Editor> m_editor;
};

} // namespace gui
} // namespace zorvgeodesy
